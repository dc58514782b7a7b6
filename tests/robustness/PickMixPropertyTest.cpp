#include <gtest/gtest.h>

#include "support/ToolRuns.h"
#include "windows/mix/MixWindow.h"
#include "windows/pick/PickWindow.h"
#include "support/InputsUnchanged.h"
#include "support/ReferenceLines.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <random>

namespace ombrix::test {
namespace {

int below(std::mt19937& random, int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }

const char* lineEnd(std::mt19937& random) { return below(random, 3) ? "\r\n" : "\r"; }

// Pick "1-N" over a file of N items writes its five head lines and then
// every line of the file from the first item line on, each ended by CR LF.
TEST(PickProperties, OneToNCopiesTheFileWithoutItsHeading)
{
    TempDir dir;
    ToolRuns runs;
    const std::string items = dir.file("items");
    const std::string head = crlfLines({"", "*SHOW:  Selected items.", "", "*ITEM DESCRIPTIONS", ""});
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        std::string bytes;
        for (int i = below(random, 4); i > 0; --i)
            bytes += std::string("*HEADING \xE9") + lineEnd(random);
        for (int n = 1 + below(random, 30); n > 0; --n) {
            bytes += std::string(static_cast<std::size_t>(below(random, 3)), ' ') + "# Aaa b" + std::to_string(n) + "/";
            for (int k = below(random, 4); k > 0; --k)
                bytes += std::string(lineEnd(random)) + (below(random, 2) ? "text\nwith a lone LF" : "");
            if (n > 1 || below(random, 2))
                bytes += lineEnd(random);
        }
        writeFile(items, bytes);
        const std::vector<std::string> lines = referenceLines(bytes);
        const auto first = std::find_if(lines.begin(), lines.end(),
                                        [](const std::string& line) { return line.find('#') != std::string::npos; });
        const auto count = std::count_if(first, lines.end(),
                                         [](const std::string& line) { return line.find('#') != std::string::npos; });
        InputsUnchanged unchanged({items});
        EXPECT_EQ(runs.pickTyped(items, {"1-" + std::to_string(count)}),
                  std::vector<std::string>{"Your output file is:  " + dir.file("Pikitems")});
        EXPECT_BYTES_EQ(head + crlfLines(std::vector<std::string>(first, lines.end())), readFile(dir.file("Pikitems")));
        EXPECT_EQ(listRows(runs.pickWindow(), "lstPicked").size(), static_cast<std::size_t>(count));
        EXPECT_TRUE(unchanged.unchanged());
    }
}

struct Item {
    std::string key;  // the name, with the blank that goes in front of a comment
    std::vector<std::string> lines;
};

// Items of distinct names in ascending order, drawn from one pool so that a
// donor and a recipient share some; an item may have no continuation line.
std::vector<Item> sortedItems(std::mt19937& random, const char* continuation)
{
    std::vector<Item> items;
    for (char a = 'a'; a <= 'f'; ++a) {
        for (char b = 'a'; b <= 'e'; ++b) {
            if (below(random, 3))
                continue;
            const std::string name = std::string("Aaa ") + a + b;
            const bool comment = below(random, 4) == 0;
            Item item{comment ? name + "  <c d>" : name, {"# " + name + (comment ? " <c d>/" : "/")}};
            for (int k = below(random, 3); k > 0; --k)
                item.lines.push_back(std::string(continuation) + " " + std::to_string(k));
            items.push_back(item);
        }
    }
    if (items.empty())
        items.push_back({"Aaa zz", {"# Aaa zz/", continuation}});
    return items;
}

std::string fileOf(const std::string& heading, const std::vector<Item>& items, std::mt19937& random)
{
    std::string bytes = heading + lineEnd(random);
    for (const Item& item : items)
        for (const std::string& line : item.lines)
            bytes += line + lineEnd(random);
    return bytes;
}

// Mix over two sorted inputs writes every item of both once, in name order,
// a donor item in place of a recipient item of the same name, lists the
// names replaced, and leaves the donor's heading alone in the remainder.
TEST(MixProperties, SortedInputsMergeInNameOrder)
{
    TempDir dir;
    ToolRuns runs;
    const std::string donor = dir.file("donor");
    const std::string recip = dir.file("recip");
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        const std::vector<Item> donorItems = sortedItems(random, "donor");
        const std::vector<Item> recipItems = sortedItems(random, "recipient");
        writeFile(donor, fileOf("*SHOW: Extra", donorItems, random));
        writeFile(recip, fileOf("*SHOW: Trees", recipItems, random));

        std::vector<std::string> merged = {"*SHOW: Trees"};
        std::vector<std::string> replaced;
        auto d = donorItems.begin();
        auto r = recipItems.begin();
        while (d != donorItems.end() || r != recipItems.end()) {
            const bool donorFirst = r == recipItems.end() || (d != donorItems.end() && d->key <= r->key);
            if (donorFirst && r != recipItems.end() && d->key == r->key) {
                replaced.push_back(r->key);
                ++r;
            }
            const Item& item = donorFirst ? *d++ : *r++;
            merged.insert(merged.end(), item.lines.begin(), item.lines.end());
        }
        InputsUnchanged unchanged({donor, recip});
        EXPECT_EQ(runs.mix(donor, recip), std::vector<std::string>{"Your output files are " + dir.file("recip.new") +
                                                                   " and " + dir.file("donor.new")});
        EXPECT_BYTES_EQ(crlfLines(merged), readFile(dir.file("recip.new")));
        EXPECT_BYTES_EQ(crlfLines({"*SHOW: Extra"}), readFile(dir.file("donor.new")));
        EXPECT_EQ(listRows(runs.mixWindow(), "lstList"), replaced);
        EXPECT_TRUE(unchanged.unchanged());
    }
}

} // namespace
} // namespace ombrix::test

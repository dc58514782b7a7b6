/*
 * Builds an Items file and, from the same lines, the Pikitems bytes and list rows that a selection
 * must give. Tests can thus compare the program with an answer made apart from it. Item numbers
 * count from 1, and a number given twice yields its item twice.
 */
#include "ItemsFixture.h"

#include "support/TestSupport.h"

namespace ombrix::test {

ItemsFixture ItemsFixture::numbered(int count)
{
    ItemsFixture fixture;
    fixture.heading = {"*HEADING", "", "Trees of the garden"};
    for (int k = 1; k <= count; ++k) {
        const std::string n = std::to_string(k);
        std::vector<std::string> item = {"# Genus" + n + " species" + n + "/"};
        // Items 1 to 5 get 1, 2, 0, 1 and 2 description lines, so some items are a name line only.
        for (int j = 1; j <= k % 3; ++j)
            item.push_back("description " + n + "." + std::to_string(j));
        fixture.items.push_back(item);
    }
    return fixture;
}

std::string ItemsFixture::bytes() const
{
    std::vector<std::string> lines = heading;
    for (const auto& item : items)
        lines.insert(lines.end(), item.begin(), item.end());
    std::string text = crlfLines(lines);
    // Takes off the final CR LF, two characters; on an empty text the subtraction would wrap
    // round.
    if (openLastLine && !text.empty())
        text.resize(text.size() - 2);
    return text;
}

std::string ItemsFixture::pikitems(const std::vector<int>& numbers) const
{
    std::vector<std::string> lines;
    for (int n : numbers)
        if (n >= 1 && n <= static_cast<int>(items.size()))
            lines.insert(lines.end(), items[n - 1].begin(), items[n - 1].end());
    return pikitemsHead() + crlfLines(lines);
}

std::vector<std::string> ItemsFixture::rows(const std::vector<int>& numbers) const
{
    std::vector<std::string> result;
    for (int n : numbers) {
        if (n < 1 || n > static_cast<int>(items.size()))
            continue;
        const std::string& line = items[n - 1].front();
        // Drops the leading "# " and the closing "/", three characters in all: "# Genus1
        // species1/" gives "Genus1 species1".
        result.push_back(listRow(n, line.substr(2, line.size() - 3)));
    }
    return result;
}

std::string pikitemsHead() { return crlfLines({"", "*SHOW:  Selected items.", "", "*ITEM DESCRIPTIONS", ""}); }

std::string listRow(int number, const std::string& name)
{
    std::string row = " " + std::to_string(number);
    // For 12 the row is 3 characters long so far and gets 5 blanks. Numbers may have up to 7
    // digits; beyond that the count would wrap round.
    row.append(8 - row.size(), ' ');
    return row + name;
}

std::string notFoundMessage(int number, int count)
{
    return "Item number " + std::to_string(number) + " not found.\r\nFile only contains " + std::to_string(count) +
           " items.";
}

} // namespace ombrix::test

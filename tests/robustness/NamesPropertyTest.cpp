#include <gtest/gtest.h>

#include "common/ChannelTable.h"
#include "names/NamesList.h"
#include "support/InputsUnchanged.h"
#include "support/TestSupport.h"

#include <random>

namespace ombrix::test {
namespace {

// A random Items file: heading and continuation lines (some with blanks or
// bytes from the upper half of the code page), item lines with "#" somewhere
// and blanks around them, ended by CR LF, CR alone or nothing; a lone LF is
// an ordinary byte and so may join two lines into one.
struct RandomItems {
    std::string bytes;
    int itemLines = 0;  // counted as a reader counts them: lines end at CR
};

RandomItems randomItems(std::mt19937& random)
{
    auto pick = [&random](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    const char* const words[] = {"Aaa", "bbb", "A.", "<x y>", "\"Q", "\xC9t\xE9", "c.d", "1"};
    std::string bytes;
    const int lines = pick(60);
    for (int i = 0; i < lines; ++i) {
        std::string line(static_cast<std::size_t>(pick(3)), ' ');
        if (pick(3) == 0) {
            line += "# ";
            for (int w = pick(4); w >= 0; --w)
                line += std::string(words[pick(8)]) + (w ? " " : "");
            line += "/";
        } else {
            for (int w = pick(5); w > 0; --w)
                line += std::string(words[pick(8)]) + " ";
        }
        line += std::string(static_cast<std::size_t>(pick(3)), ' ');
        const char* const ends[] = {"\r\n", "\r", "\n", "\r\n"};
        bytes += line + (i + 1 < lines || pick(2) ? ends[pick(4)] : "");
    }
    RandomItems items{bytes, 0};
    // Lines end at a CR, with an LF right after it belonging to the line end.
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t cr = bytes.find('\r', start);
        const std::size_t end = cr == std::string::npos ? bytes.size() : cr;
        if (bytes.find('#', start) < end)
            ++items.itemLines;
        start = cr == std::string::npos ? bytes.size() : cr + 1;
        if (cr != std::string::npos && start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return items;
}

std::string closingLine(const std::string& output)
{
    const std::size_t end = output.rfind("\r\n");
    const std::size_t start = output.rfind("\r\n", end - 1);
    return output.substr(start + 2, end - start - 2);
}

// Names counts exactly the item lines there are, in either format and at
// any page size, and leaves its input as it was.
TEST(NamesProperties, CountsEveryItemLine)
{
    TempDir dir;
    FixedToday today;
    const std::string items = dir.file("items");
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        const RandomItems file = randomItems(random);
        writeFile(items, file.bytes);
        InputsUnchanged inputs({items});
        const int format = seed % 2 ? NamesList::StraightList : NamesList::TwoColumn;
        const auto perColumn = static_cast<std::int16_t>(1 + random() % 100);
        ChannelTable channels;
        NamesList list;
        list.write(channels, items, format, perColumn);
        channels.flushAll();
        channels.closeAll();
        EXPECT_EQ(list.nameCount(), file.itemLines);
        EXPECT_EQ(closingLine(readFile(dir.file("Names.txt"))),
                  "Number of names =   " + std::to_string(file.itemLines) + " ");
        EXPECT_TRUE(inputs.unchanged());
    }
}

} // namespace
} // namespace ombrix::test

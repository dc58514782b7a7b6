#include "core/common/ChannelTable.h"
#include "core/common/CodePage.h"
#include "core/common/SystemCalls.h"
#include "support/TestSupport.h"
#include "support/NextLine.h"

#include <gtest/gtest.h>

using namespace ombrix;
using namespace ombrix::test;

namespace {

constexpr std::size_t kHalf = InputChannel::kKeptLine / 2;

const std::string kEAcuteUtf8 = "\xC3\xA9";

// Long texts compared byte for byte, told apart by where they first differ.
::testing::AssertionResult sameText(const std::string& expected, const std::string& actual)
{
    if (expected == actual)
        return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    return ::testing::AssertionFailure() << "sizes " << expected.size() << " and " << actual.size()
                                         << ", first difference at byte " << at;
}

} // namespace

// A line longer than kKeptLine is kept as its first and its last halves of
// kKeptLine; in UTF-8 neither half keeps a part of a character.
TEST(LongLine, KeepsItsStartAndItsEnd)
{
    const std::string head = patterned(kHalf - 1, "a");
    const std::string middle = patterned(200000, "m");
    const std::string tail = patterned(kHalf - 1, "t");
    struct Case {
        const char* what;
        std::string line;
        std::string kept;
    };
    const std::vector<Case> cases = {
        {"ASCII", head + "xy" + middle + "zw" + tail, head + "x" + "w" + tail},
        {"two bytes longer than is kept", head + "x" + patterned(kHalf + 2, "q"),
         head + "x" + patterned(kHalf + 2, "q").substr(2)},
        // A character across a seam goes with the middle.
        {"UTF-8", head + kEAcuteUtf8 + middle + kEAcuteUtf8 + tail, head + tail},
        {"UTF-8 characters of three and four bytes",
         head.substr(1) + "\xE2\x82\xAC" + middle + "\xF0\x9F\x8C\xB2" + tail.substr(1), head.substr(1) + tail.substr(1)},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(dir.file("in"), "first\r\n" + c.line + "\r\nlast");
        ChannelTable channels(SystemCalls::real());
        channels.openInput(1, dir.file("in"));
        EXPECT_EQ(nextLine(channels, 1), "first");
        EXPECT_FALSE(channels.leftOut(1, 0));
        const unsigned long long start = channels.linePosition(1);
        std::string line;
        channels.readLine(1, line);
        EXPECT_TRUE(sameText(c.kept, line));
        const auto middle = channels.leftOut(1, start);
        ASSERT_TRUE(middle);
        EXPECT_EQ(middle->to - middle->from, c.line.size() - line.size());
        EXPECT_TRUE(sameText(c.line.substr(0, middle->at) + c.line.substr(middle->at + (middle->to - middle->from)), line));
        EXPECT_EQ(nextLine(channels, 1), "last");
    }
}

// A line written whole gets back what its read left out; lines copied in
// front of a mark are copied whole; a mark counts where the text is kept.
TEST(LongLine, GoesOutWhole)
{
    const std::string longText = patterned(300000, "0");
    const std::string markInMiddle = longText.substr(0, 150000) + "#" + longText.substr(150000);
    const std::string markAtEnd = longText + "#";
    const std::string input = "head\r\n" + longText + "\r\n" + markInMiddle + "\r\n# item " + longText + "\r\n" +
                              markAtEnd + "\r\nend\r\n";
    TempDir dir;
    writeFile(dir.file("in"), input);

    ChannelTable channels(SystemCalls::real());
    channels.openInput(1, dir.file("in"));
    channels.openOutput(2, dir.file("copied"));
    std::string line;
    unsigned long long start = 0;
    // The long line, and the one whose mark lies in its middle, go before
    // the item line.
    ASSERT_TRUE(channels.copyLinesBeforeHolding(1, 2, '#', line, start));
    channels.writeReadLine(2, 1, line, start);
    ASSERT_TRUE(channels.copyLinesBeforeHolding(1, 2, '#', line, start));
    EXPECT_EQ(line.substr(line.size() - 1), "#");
    channels.writeReadLine(2, 1, line, start);
    EXPECT_FALSE(channels.copyLinesBeforeHolding(1, 2, '#', line, start));
    channels.putOutputsInPlace();
    EXPECT_TRUE(sameText(input, readFile(dir.file("copied"))));

    // Passed over, the same lines hold the mark.
    ChannelTable again(SystemCalls::real());
    again.openInput(1, dir.file("in"));
    std::vector<unsigned long long> starts;
    while (again.readLineHolding(1, '#', line, start))
        starts.push_back(start);
    EXPECT_EQ(starts, (std::vector<unsigned long long>{input.find("# item"), input.find(markAtEnd)}));
}

// Carried into the other encoding, a long line is converted whole, with the
// characters that lie across the blocks of its middle.
TEST(LongLine, IsConvertedWhole)
{
    struct Case {
        const char* what;
        std::string accent;
        TextEncoding into;
    };
    for (const Case& c : {Case{"Windows-1252 into UTF-8", "\xE9", TextEncoding::Utf8},
                          Case{"UTF-8 into Windows-1252", kEAcuteUtf8, TextEncoding::Windows1252}}) {
        SCOPED_TRACE(c.what);
        // An accent at every 1,000th byte, so that some lie across 128 KiB.
        std::string line;
        while (line.size() < 500000)
            line += patterned(999, "0") + c.accent;
        TempDir dir;
        writeFile(dir.file("in"), line + "\r\nshort " + c.accent + "\r\n");
        ChannelTable channels(SystemCalls::real());
        channels.openInput(1, dir.file("in"));
        channels.openOutput(2, dir.file("out"));
        std::string read;
        for (const unsigned long long start : {0ULL, static_cast<unsigned long long>(line.size() + 2)}) {
            EXPECT_EQ(channels.linePosition(1), start);
            channels.readLine(1, read);
            channels.writeReadLine(2, 1, read, start, c.into);
        }
        channels.putOutputsInPlace();
        const TextEncoding from = c.into == TextEncoding::Utf8 ? TextEncoding::Windows1252 : TextEncoding::Utf8;
        std::string expected;
        ASSERT_TRUE(convertText(line + "\r\nshort " + c.accent + "\r\n", from, c.into, expected));
        EXPECT_TRUE(sameText(expected, readFile(dir.file("out"))));
    }
}

#include <gtest/gtest.h>

#include "support/ToolRuns.h"
#include "core/common/Failure.h"
#include "core/common/Blanks.h"
#include "support/FaultySystemCalls.h"
#include "support/InputsUnchanged.h"
#include "support/TestSupport.h"
#include "windows/twocol/TwoColWindow.h"

namespace ombrix::test {
namespace {

const std::string kHeading = crlfLines({"", "", "Selected names   22/12/2026", "", "", ""});
const std::string kPadding = "     ";  // the blank entry's cell

std::string row(const std::string& left, const std::string& right) { return padRight(left, 39) + right + "\r\n"; }

std::vector<std::string> failed(int kind, const std::string& lastNameRead)
{
    return {"\a", "Error number   " + std::to_string(kind) + "\r\nLast name read:  " + lastNameRead +
                      "\r\nTry shortening next line"};
}

struct TwoColCase {
    const char* what;
    std::string input;
    std::vector<std::string> failure;  // empty for a run that works
    std::string body;                  // TwoCol.txt after the heading, after a run that works
    bool lfInput = false;              // TwoCol.txt then ends its lines with LF
};

// Each bad input ends with its own report; TwoCol.txt holds what a run that
// works wrote and stays as it was through a run that fails; nothing stays
// open, the input is as it was, and the next run works.
TEST(TwoColBadInput, EveryReaderCaseEndsInItsOwnReport)
{
    TempDir dir;
    FixedToday today;
    FaultySystemCalls calls;
    ToolRuns runs{{calls, today}};
    const std::string binary("\x80\xFF~\x00\xE9", 5);
    const std::string huge(50 * 1024 * 1024, 'b');
    const std::vector<TwoColCase> cases = {
        {"empty file", "", {}, closingLines(0)},
        {"binary without a name line", std::string("\x00\x01\x80\xFF\x00", 5), {}, closingLines(0)},
        {"binary name line", binary, {}, row(std::string("\x80\xFF  \x00\xE9", 6), kPadding) + closingLines(1)},
        {"a 50 MB line", "Aaa " + huge + " ~ tail", {}, row("Aaa " + huge.substr(0, 34), kPadding) + closingLines(1)},
        {"CR line ends", "Aaa bbb ~ s1\rCcc ddd ~ s2\r", {}, row("Aaa bbb  s1", "Ccc ddd  s2") + closingLines(2)},
        {"LF line ends", "Aaa bbb ~ s1\nCcc ddd ~ s2\n", {}, row("Aaa bbb  s1", "Ccc ddd  s2") + closingLines(2),
         true},
        {"mixed line ends, CR LF first", "Aaa bbb ~ s1\r\nCcc ddd ~ s2\nEee ~ s3\r\r~\r", {},
         row("Aaa bbb  s1", "Eee  s3") + row("Ccc ddd  s2", std::string(6, ' ')) + closingLines(4)},
        {"mixed line ends, LF first", "Aaa bbb ~ s1\nCcc ddd ~ s2\r\n", {},
         row("Aaa bbb  s1", "Ccc ddd  s2") + closingLines(2), true},
        {"lines of 0 to 2 characters", "\r\n~\r\na~\r\n", {}, row("  ", "a  ") + closingLines(2)},
        {"a bracket ends a 2-character line", "Aaa ~ s\r\n~)\r\n", failed(5, "Aaa ~ s"), ""},
        {"a bracket ends a 3-character line", "a~)", failed(5, "None read"), ""},
    };
    for (const TwoColCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string report = dir.file("report");
        writeFile(report, c.input);
        InputsUnchanged unchanged({report});
        // A failed run leaves the TwoCol.txt of the case before it.
        const std::string before = bytesOrNone(dir.file("TwoCol.txt"));
        const std::vector<std::string> messages = runs.twoCol(report);
        EXPECT_TRUE(c.failure.empty() ? messages == std::vector<std::string>{"Your output file is: " +
                                                                            dir.file("TwoCol.txt")}
                                      : messages == c.failure)
            << escaped(messages.back());
        const std::string expected = c.failure.empty() ? kHeading + c.body : before;
        EXPECT_TRUE(sameBytes(c.lfInput ? lfEnds(expected) : expected, bytesOrNone(dir.file("TwoCol.txt"))));
        EXPECT_EQ(calls.openFiles(), 0);
        EXPECT_FALSE(runs.twoColWindow().isVisible());
        EXPECT_TRUE(unchanged.unchanged());
    }
}

// The 32,768th name line overflows the count: the TwoCol.txt of the run
// before stays as it was.
TEST(TwoColBadInput, CountPastSixteenBitsLeavesTheEarlierOutput)
{
    TempDir dir;
    FixedToday today;
    ToolRuns runs{{.clock = today}};
    std::string lines;
    for (int n = 1; n <= 32767; ++n)
        lines += "Aaa b" + std::to_string(n) + " ~ s\r\n";
    const std::string report = dir.file("report");
    writeFile(report, lines);
    EXPECT_EQ(runs.twoCol(report), std::vector<std::string>{"Your output file is: " + dir.file("TwoCol.txt")});
    const std::string whole = readFile(dir.file("TwoCol.txt"));
    ASSERT_TRUE(whole.ends_with(closingLines(32767)));

    writeFile(report, lines + "Aaa c ~ s\r\n");
    EXPECT_EQ(runs.twoCol(report), failed(6, "Aaa b32767 ~ s"));
    EXPECT_TRUE(sameBytes(whole, readFile(dir.file("TwoCol.txt"))));
}

// A read that fails names the last name line before the line being read,
// wherever in that line the read fails: at its start or in its middle.
TEST(TwoColBadInput, ReadErrorNamesTheNameLineBeforeTheLineBeingRead)
{
    const std::size_t block = 128 * 1024;
    std::string names;
    for (int n = 0; names.size() < block - 200; ++n)
        names += "Aaa b" + std::to_string(100000 + n) + " ~ s\r\n";
    for (const std::size_t into : {std::size_t{0}, std::size_t{5}}) {
        SCOPED_TRACE(std::to_string(into) + " bytes of the next line in the first block");
        // The last name line of the first block ends where the block ends,
        // less the first bytes of the line that the failing read goes on with.
        const std::string last = "Zzz " + std::string(block - names.size() - into - 10, 'x') + " ~ s";
        TempDir dir;
        FixedToday today;
        FaultySystemCalls calls;
        ToolRuns runs{{calls, today}};
        const std::string report = dir.file("report");
        writeFile(report, names + last + "\r\nNext line ~ s\r\n");
        calls.failReadsOf(report, 1);
        EXPECT_EQ(runs.twoCol(report), failed(ErrorKind::DeviceIo, last));
    }
}

} // namespace
} // namespace ombrix::test

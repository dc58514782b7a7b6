#include <gtest/gtest.h>

#include "support/ToolRuns.h"
#include "core/common/Failure.h"
#include "windows/mix/MixWindow.h"
#include "windows/pick/PickWindow.h"
#include "support/FaultySystemCalls.h"
#include "support/InputsUnchanged.h"
#include "support/TestSupport.h"

namespace ombrix::test {
namespace {

using Messages = std::vector<std::string>;

const std::string kHuge(50 * 1024 * 1024, 'b');

struct MixCase {
    const char* what;
    std::string donor;
    std::string recip;
    Messages messages;  // "{donor}" stands for the donor's path, "{done}" for the closing message
    // The outputs of a run that works; one that fails leaves them as they were.
    std::string remainder;
    std::string merged;
};

// Each bad input of either reader ends in Mix's own report, the outputs hold
// what a run that works wrote, nothing stays open, and neither input changes.
TEST(MixBadInput, EveryReaderCaseEndsInItsOwnReport)
{
    TempDir dir;
    FaultySystemCalls calls;
    ToolRuns runs{{.calls = calls}};
    const std::string good = "# Bbb c/\r\nrecipient\r\n";
    const std::vector<MixCase> cases = {
        {"empty donor", "", good, {"\a", "{donor} is empty"}, "", ""},
        {"binary donor without an item line", std::string("\x00\x80\xFF\x00", 4), good, {"\a", "{donor} is empty"},
         "", ""},
        {"binary item line without a name key", "#\x01\x80\xFF\xE9/\r\n", good, errorReport(ErrorKind::InvalidArgument),
         "", ""},
        {"empty recipient", "# Aaa b/\r\ndonor\r\n", "", {"\a", "{done}"}, "", "# Aaa b/\r\ndonor\r\n"},
        {"a 50 MB line", "# Aaa b/\r\n" + kHuge + "\r\n", good, {"{done}"}, "",
         "# Aaa b/\r\n" + kHuge + "\r\n" + good},
        {"CR line ends", "*X\r# Aaa b/\rdonor\r", "*Y\r# Bbb c/\rrecipient\r", {"{done}"}, "*X\r\n",
         "*Y\r\n# Aaa b/\r\ndonor\r\n# Bbb c/\r\nrecipient\r\n"},
        // Each output ends its lines as its own input does: the merged file
        // as the recipient, the remainder as the donor.
        {"LF recipient", "# Aaa b/\r\ndonor\r\n", "*Y\n# Bbb c/\nrecipient\n", {"{done}"}, "",
         "*Y\n# Aaa b/\ndonor\n# Bbb c/\nrecipient\n"},
        {"LF donor", "*X\n# Aaa b/\ndonor\n", good, {"{done}"}, "*X\n", "# Aaa b/\r\ndonor\r\n" + good},
        {"mixed line ends", "\r\n*X\n*Z\r# Aaa b/\r\ndonor\r", good, {"{done}"}, "\r\n*X\r\n*Z\r\n",
         "# Aaa b/\r\ndonor\r\n" + good},
        {"1-character item line", "#\r\ndonor\r\n", good, errorReport(ErrorKind::InvalidArgument), "", ""},
        {"2-character item line", "   #/  \r\ndonor\r\n", good, errorReport(ErrorKind::InvalidArgument), "", ""},
        {"3-character item line", "# /\r\ndonor\r\n", good, errorReport(ErrorKind::InvalidArgument), "", ""},
        {"short recipient item line", "# Aaa b/\r\ndonor\r\n", "#/\r\nrecipient\r\n",
         errorReport(ErrorKind::InvalidArgument), "", ""},
    };
    for (const MixCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string donor = dir.file("donor");
        const std::string recip = dir.file("recip");
        writeFile(donor, c.donor);
        writeFile(recip, c.recip);
        InputsUnchanged unchanged({donor, recip});
        // A failed run leaves the outputs of the case before it.
        const std::string remainderBefore = bytesOrNone(dir.file("donor.new"));
        const std::string mergedBefore = bytesOrNone(dir.file("recip.new"));
        const bool works = c.messages.back() == "{done}";
        Messages expected;
        for (const std::string& message : c.messages)
            expected.push_back(message == "{donor}" + std::string(" is empty") ? donor + " is empty"
                               : message == "{done}" ? "Your output files are " + dir.file("recip.new") + " and " +
                                                           dir.file("donor.new")
                                                     : message);
        EXPECT_EQ(runs.mix(donor, recip), expected);
        EXPECT_TRUE(sameBytes(works ? c.remainder : remainderBefore, bytesOrNone(dir.file("donor.new"))));
        EXPECT_TRUE(sameBytes(works ? c.merged : mergedBefore, bytesOrNone(dir.file("recip.new"))));
        EXPECT_EQ(calls.openFiles(), 0);
        EXPECT_TRUE(unchanged.unchanged());
    }
}

const std::string kHead = crlfLines({"", "*SHOW:  Selected items.", "", "*ITEM DESCRIPTIONS", ""});

struct PickCase {
    const char* what;
    std::string items;
    std::string numbers;  // the numbers file
    Messages messages;    // "{done}" stands for the closing message
    std::string picked;   // Pikitems after its head, after a selection that works
    bool lfInput = false; // Pikitems then ends its lines with LF
};

std::string notFound(int n, int count)
{
    return "Item number " + std::to_string(n) + " not found.\r\nFile only contains " + std::to_string(count) +
           " items.";
}

// Both of Pick's readers, the Items file and the numbers file, on bad input.
TEST(PickBadInput, EveryReaderCaseEndsInItsOwnReport)
{
    TempDir dir;
    FaultySystemCalls calls;
    ToolRuns runs{{.calls = calls}};
    const std::string good = "# Aaa b/\r\nabout\r\n";
    const std::vector<PickCase> cases = {
        {"empty Items file", "", "1\r\n", {notFound(1, 0), "{done}"}, ""},
        {"binary Items file", std::string("\x00\x80\xFF", 3), "1\r\n", {notFound(1, 0), "{done}"}, ""},
        {"binary item line", std::string("\x00#\x80\xFF\x01", 5), "1\r\n", {"{done}"},
         std::string("\x00#\x80\xFF\x01\r\n", 7)},
        {"a 50 MB line", good + kHuge, "1\r\n", {"{done}"}, good + kHuge + "\r\n"},
        {"CR line ends", "# A1/\r# A2/\r", "2 1\r\n", {"{done}"}, "# A2/\r\n# A1/\r\n"},
        {"LF line ends", "# A1/\nx\n# A2/\n", "2 1\n", {"{done}"}, "# A2/\n# A1/\nx\n", true},
        {"mixed line ends, LF first", "H\n\r# A1/\r\nx\n# A2/\r# A3/", "3 1\r\n", {"{done}"}, "# A3/\n# A1/\nx\n", true},
        {"1-character item line", "#\r\nabout\r\n", "1\r\n", errorReport(ErrorKind::InvalidArgument), ""},
        {"2-character item line", "#/\r\n", "1\r\n", errorReport(ErrorKind::InvalidArgument), ""},
        {"3-character item line", "# /\r\n", "1\r\n", {"{done}"}, "# /\r\n"},
        {"empty numbers file", good, "", {"{done}"}, ""},
        {"binary numbers file", good, std::string("\x00\x80\r\n1\x00\xFF", 7), {"{done}"}, good},
        {"numbers with LF line ends", good + "# Aaa c/\r\n", "1-2\n1\n", {"{done}"}, good + "# Aaa c/\r\n" + good},
        {"numbers of 0 to 3 characters", good, "\r\n1\r\n1 \r\n1 1\r\n", {"{done}"}, good + good + good + good},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string items = dir.file("items");
        const std::string numbers = dir.file("numbers");
        writeFile(items, c.items);
        writeFile(numbers, c.numbers);
        InputsUnchanged unchanged({items, numbers});
        // A failed selection leaves the Pikitems of the case before it.
        const std::string before = bytesOrNone(dir.file("Pikitems"));
        Messages expected = c.messages;
        for (std::string& message : expected)
            if (message == "{done}")
                message = "Your output file is:  " + dir.file("Pikitems");
        EXPECT_EQ(runs.pickFromFile(items, numbers), expected);
        const std::string picked = c.lfInput ? lfEnds(kHead) + c.picked : kHead + c.picked;
        EXPECT_TRUE(sameBytes(c.messages.back() == "{done}" ? picked : before, bytesOrNone(dir.file("Pikitems"))));
        EXPECT_EQ(calls.openFiles(), 0);
        EXPECT_TRUE(unchanged.unchanged());
    }
}

// Item numbers are 16-bit: the 32,767th item can be picked, a number past it
// overflows, and so does counting past the 32,767th item line.
TEST(PickBadInput, ItemNumbersPastSixteenBitsOverflow)
{
    TempDir dir;
    ToolRuns runs;
    std::string items;
    for (int n = 1; n <= 32767; ++n)
        items += "# Aaa b/\r\n";
    const std::string path = dir.file("items");
    const std::string done = "Your output file is:  " + dir.file("Pikitems");
    struct Case {
        const char* what;
        std::string items;
        std::vector<std::string> lines;
        Messages messages;
        std::string picked;
    };
    const std::vector<Case> cases = {
        {"the last item of 32,767", items + "last\r\n", {"32767"}, {done}, "# Aaa b/\r\nlast\r\n"},
        // These fail, and leave the Pikitems of the first.
        {"a number past 16 bits", items, {"1 32768"}, errorReport(ErrorKind::Overflow), "# Aaa b/\r\nlast\r\n"},
        {"a 32,768th item line", items + "# Zzz/\r\n", {"32767 1"}, errorReport(ErrorKind::Overflow),
         "# Aaa b/\r\nlast\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path, c.items);
        EXPECT_EQ(runs.pickTyped(path, c.lines), c.messages);
        EXPECT_TRUE(sameBytes(kHead + c.picked, readFile(dir.file("Pikitems"))));
    }
}

} // namespace
} // namespace ombrix::test

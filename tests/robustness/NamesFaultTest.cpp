#include <gtest/gtest.h>

#include "RunNames.h"
#include "common/Failure.h"
#include "support/FaultySystemCalls.h"
#include "support/InputsUnchanged.h"
#include "support/TestSupport.h"

namespace ombrix::test {
namespace {

std::string itemLines(int count)
{
    std::string items = "Heading line\r\n";
    for (int n = 0; n < count; ++n)
        items += "# Aaa bbb ccc/\r\n";
    return items;
}

class NamesFaults : public ::testing::Test {
protected:
    // The output of a run without faults, to measure the faulty ones by.
    std::string faultlessOutput(const std::string& items)
    {
        EXPECT_EQ(runner.run(items, true), std::vector<std::string>{"Your output file is: " + output});
        return readFile(output);
    }

    TempDir dir;
    FixedToday today;
    NamesRunner runner;
    const std::string output = dir.file("Names.txt");
};

struct DiskFull {
    const char* what;
    int names;
    std::size_t room;  // bytes the disk takes before it is full
};

// What was written before the disk filled up stays, the files are closed,
// and the next run, on a disk with room again, writes the whole list.
TEST_F(NamesFaults, DiskFullKeepsWhatWasWritten)
{
    const std::vector<DiskFull> cases = {
        {"full while the names are written", 20000, 200000},
        {"full at the first block", 20000, 10},
        {"full at the last lines", 3, 60},
        {"no room at all", 3, 0},
    };
    for (const DiskFull& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string items = dir.file("items");
        writeFile(items, itemLines(c.names));
        const std::string whole = faultlessOutput(items);
        ASSERT_GT(whole.size(), c.room);
        InputsUnchanged inputs({items});
        {
            FaultySystemCalls calls;
            calls.failWritesAfter(c.room);
            EXPECT_EQ(runner.run(items, true), errorReport(ErrorKind::DiskFull));
            EXPECT_EQ(calls.openFiles(), 0);
        }
        EXPECT_TRUE(sameBytes(whole.substr(0, c.room), readFile(output)));
        EXPECT_TRUE(inputs.unchanged());
        EXPECT_TRUE(sameBytes(whole, faultlessOutput(items)));
    }
}

// A read that fails reports kind 57; the heading and the pages written before
// it stay, the files are closed and the next run works.
TEST_F(NamesFaults, ReadErrorIsReportedAndKeepsWhatWasWritten)
{
    for (int goodReads : {0, 1, 3}) {
        SCOPED_TRACE(goodReads);
        const std::string items = dir.file("items");
        writeFile(items, itemLines(30000));
        const std::string whole = faultlessOutput(items);
        InputsUnchanged inputs({items});
        {
            FaultySystemCalls calls;
            calls.failReadsOf(items, goodReads);
            EXPECT_EQ(runner.run(items, true), errorReport(ErrorKind::DeviceIo));
            EXPECT_EQ(calls.openFiles(), 0);
        }
        const std::string written = readFile(output);
        EXPECT_EQ(whole.compare(0, written.size(), written), 0) << "not a beginning of the whole list";
        EXPECT_GE(written.size(), namesHeading("items").size());
        EXPECT_LT(written.size(), whole.size());
        EXPECT_TRUE(inputs.unchanged());
        EXPECT_TRUE(sameBytes(whole, faultlessOutput(items)));
    }
}

// A folder the user may not write to: the input is read, nothing is created.
TEST_F(NamesFaults, OutputFolderWithoutAccessFailsWithAccessError)
{
    const std::string items = dir.file("items");
    writeFile(items, itemLines(2));
    InputsUnchanged inputs({items, output});
    {
        FaultySystemCalls calls;
        calls.denyWritesIn(dir.path());
        EXPECT_EQ(runner.run(items, true), errorReport(ErrorKind::PathFileAccess));
        EXPECT_EQ(calls.openFiles(), 0);
    }
    EXPECT_TRUE(inputs.unchanged());
    EXPECT_BYTES_EQ(namesHeading("items") + crlfLines({" 1    Aaa bbb ccc", " 2    Aaa bbb ccc"}) + namesClosing(2),
                    faultlessOutput(items));
}

} // namespace
} // namespace ombrix::test

#include <gtest/gtest.h>

#include "support/ChannelTools.h"
#include "core/common/Failure.h"
#include "support/FaultySystemCalls.h"
#include "support/InputsUnchanged.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <map>

namespace ombrix::test {
namespace {

using Outputs = std::map<std::string, std::string>;

// What the outputs hold; one that is not there holds nothing.
Outputs outputsOf(const ChannelTool& tool, const TempDir& dir)
{
    Outputs outputs;
    for (const std::string& name : tool.outputs)
        outputs[name] = fileExists(dir.file(name)) ? readFile(dir.file(name)) : "";
    return outputs;
}

// Every fault ends in the tool's own report, leaves the inputs as they were
// and every file closed, and leaves no output of its own: an earlier output
// stays byte for byte, where there was none there is none, and no temporary
// file is left in the folder, whether the outputs were written unnamed or,
// on a file system that cannot make such files, under hidden names. The next
// run writes everything.
class Faults : public ::testing::Test {
protected:
    // Arms the fault; `at` is an input's path, or the folder of the inputs.
    // whole is the size of all that a run without the fault writes.
    using Arm = std::function<void(FaultySystemCalls& calls, const std::string& at, std::size_t whole)>;
    enum class Where { Folder, EachInput };

    // room: bytes the disk takes, or kHalf for half of what the run writes.
    static constexpr std::size_t kHalf = static_cast<std::size_t>(-1);

    void expectEach(int items, Where where, const Arm& arm, int kind)
    {
        for (const ChannelTool& tool : channelTools()) {
            SCOPED_TRACE(tool.name);
            TempDir dir;
            const ChannelTool::Paths inputs = writeInputs(tool, dir.path(), items);
            ASSERT_EQ(tool.run(runs, inputs), tool.success(inputs));
            const Outputs whole = outputsOf(tool, dir);
            std::size_t wholeSize = 0;
            for (const auto& [name, bytes] : whole)
                wholeSize += bytes.size();
            for (const std::string& at : where == Where::Folder ? ChannelTool::Paths{dir.path()} : inputs)
            for (const bool earlier : {false, true})
            for (const bool named : {false, true}) {
                SCOPED_TRACE(std::string(tool.name) + ", fault at " + at + (earlier ? ", earlier outputs" : "") +
                             (named ? ", no unnamed files" : ""));
                Outputs before;
                for (const std::string& name : tool.outputs) {
                    std::filesystem::remove(dir.file(name));
                    if (earlier)
                        writeFile(dir.file(name), before[name] = "an earlier " + name + "\r\n");
                    else
                        before[name] = "";
                }
                const std::vector<std::string> files = filesIn(dir.path());
                InputsUnchanged unchanged(inputs);
                FaultySystemCalls calls;
                ToolRuns faulty{{calls, today}};
                if (named)
                    calls.refuseUnnamed();
                arm(calls, at, wholeSize);
                EXPECT_TRUE(reportMatches(tool.failure(kind, inputs[0]), tool.run(faulty, inputs)));
                EXPECT_EQ(calls.openFiles(), 0);
                EXPECT_EQ(outputsOf(tool, dir), before);
                EXPECT_EQ(filesIn(dir.path()), files);
                EXPECT_TRUE(unchanged.unchanged());
                // The same window runs again once the fault is gone.
                calls.disarm();
                EXPECT_EQ(tool.run(faulty, inputs), tool.success(inputs));
                EXPECT_EQ(outputsOf(tool, dir), whole);
            }
        }
    }

    FixedToday today;
    ToolRuns runs{{.clock = today}};
};

TEST_F(Faults, DiskFullLeavesNoPartialOutput)
{
    const std::vector<std::pair<int, std::size_t>> sizes = {
        {12000, kHalf},   // full in the middle of the work
        {12000, 10},      // full at the first block written
        {3, 60},          // full when the last lines are handed over
        {3, 0},           // no room at all
    };
    for (const auto& [items, room] : sizes) {
        SCOPED_TRACE("room for " + std::to_string(room) + " bytes");
        expectEach(items, Where::Folder,
                   [room = room](FaultySystemCalls& calls, const std::string&, std::size_t whole) {
                       ASSERT_LT(room == kHalf ? whole / 2 : room, whole);
                       calls.failWritesAfter(room == kHalf ? whole / 2 : room);
                   },
                   ErrorKind::DiskFull);
    }
}

TEST_F(Faults, ReadErrorLeavesNoPartialOutput)
{
    for (int goodReads : {0, 1, 2}) {
        SCOPED_TRACE(std::to_string(goodReads) + " reads before the error");
        expectEach(12000, Where::EachInput,
                   [goodReads](FaultySystemCalls& calls, const std::string& input, std::size_t) {
                       calls.failReadsOf(input, goodReads);
                   },
                   ErrorKind::DeviceIo);
    }
}

// Memory refused in the middle of a run ends it with its failure report
// (kind 7) like any other failure: no temporary file is left, and the program
// goes on to the next run.
TEST_F(Faults, MemoryRefusedFailsWithOutOfMemory)
{
    for (int goodReads : {0, 2}) {
        SCOPED_TRACE(std::to_string(goodReads) + " reads before memory is refused");
        expectEach(12000, Where::EachInput,
                   [goodReads](FaultySystemCalls& calls, const std::string& input, std::size_t) {
                       calls.refuseMemoryAtReadOf(input, goodReads);
                   },
                   ErrorKind::OutOfMemory);
    }
}

// A folder the user may not write to: nothing is created there.
TEST_F(Faults, OutputFolderWithoutAccessFailsWithAccessError)
{
    expectEach(2, Where::Folder, [](FaultySystemCalls& calls, const std::string& folder, std::size_t) { calls.denyWritesIn(folder); },
               ErrorKind::PathFileAccess);
}

} // namespace
} // namespace ombrix::test

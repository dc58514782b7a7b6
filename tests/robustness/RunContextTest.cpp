#include "core/common/Failure.h"
#include "core/common/RunContext.h"
#include "core/mix/MixRun.h"
#include "core/names/NamesRun.h"
#include "core/pick/PickReport.h"
#include "core/pick/PickRun.h"
#include "core/twocol/TwoColRun.h"
#include "support/FaultySystemCalls.h"
#include "support/RecordingReport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ombrix::test {
namespace {

using Files = std::map<std::string, std::string>;

struct MixLog : RecordingReport<MixReport> {
    void addOverwritten(const std::string&) override {}
};
struct PickLog : RecordingReport<PickReport> {
    void addListEntry(std::string_view) override {}
};

// Lines enough for several read and write blocks (128 KiB each), so that a
// fault meets the run in the middle of its work, with its files open.
std::string items(const char* heading)
{
    std::string text = std::string(heading) + "\r\n";
    for (int i = 10000; i < 14000; ++i)
        text += "# Genus" + std::to_string(i) + " species/\r\n" + std::string(60, 'd') + "\r\n";
    return text;
}

std::string reportLines()
{
    std::string text;
    for (int i = 10000; i < 20000; ++i)
        text += "Genus" + std::to_string(i) + " species ~ s" + std::to_string(i) + "\r\n";
    return text;
}

Files folderContents(const TempDir& dir)
{
    Files files;
    for (const std::string& name : filesIn(dir.path()))
        files[name] = readFile(dir.file(name));
    return files;
}

// A run that fails part-way closes every channel it opened before it
// returns, with its context still there: nothing is left open, the
// temporary outputs are gone, the earlier outputs and the inputs are as they
// were. Unnamed and hidden temporary outputs alike.
TEST(RunContext, ARunThatFailsPartWayClosesItsChannelsItself)
{
    struct Case {
        const char* what;
        Files inputs;
        std::vector<std::string> outputs;
        std::function<void(FaultySystemCalls&, const TempDir&)> arm;
        std::function<RunResult(RunContext&, const TempDir&)> run;
        int kind;
    };
    const auto diskFull = [](FaultySystemCalls& calls, const TempDir&) { calls.failWritesAfter(1000); };
    const auto readFails = [](const char* input) {
        return [input](FaultySystemCalls& calls, const TempDir& dir) { calls.failReadsOf(dir.file(input), 1); };
    };
    const Case cases[] = {
        {"Names, the disk full", {{"trees.itm", items("*TREES")}}, {"Names.txt"}, diskFull,
         [](RunContext& context, const TempDir& dir) {
             RecordingReport<NamesRunReport> report;
             return NamesRun(context, report).run({dir.file("trees.itm"), true});
         },
         ErrorKind::DiskFull},
        {"TwoCol, a read failing", {{"report.txt", reportLines()}}, {"TwoCol.txt"}, readFails("report.txt"),
         [](RunContext& context, const TempDir& dir) {
             RecordingReport<TwoColRunReport> report;
             return TwoColRun(context, report).run({dir.file("report.txt")});
         },
         ErrorKind::DeviceIo},
        {"Mix, the disk full", {{"EXTRA.ITM", items("*EXTRA")}, {"TREES.ITM", items("*TREES")}},
         {"EXTRA.new", "TREES.new"}, diskFull,
         [](RunContext& context, const TempDir& dir) {
             MixLog report;
             return MixRun(context, report).run({dir.file("EXTRA.ITM"), dir.file("TREES.ITM")});
         },
         ErrorKind::DiskFull},
        {"Pick from a numbers file, a read of the Items file failing",
         {{"trees.itm", items("*TREES")}, {"numbers", "1\r\n3999\r\n"}}, {"Pikitems"}, readFails("trees.itm"),
         [](RunContext& context, const TempDir& dir) {
             // The selection keeps a context of its own, made on the same machine.
             PickLog report;
             PickRun pick(RunContext(context.machine()), report);
             const RunResult result = pick.runNumbersFile(dir.file("trees.itm"), dir.file("numbers"));
             for (int channel = 1; channel <= ChannelTable::kHighestChannel; ++channel)
                 EXPECT_FALSE(pick.context().channels().isOpen(channel)) << channel;
             return result;
         },
         ErrorKind::DeviceIo},
    };
    for (const Case& c : cases)
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(std::string(c.what) + (unnamed ? "" : ", no unnamed files"));
        TempDir dir;
        for (const auto& [name, bytes] : c.inputs)
            writeFile(dir.file(name), bytes);
        for (const std::string& name : c.outputs)
            writeFile(dir.file(name), "an earlier " + name + "\r\n");
        const Files before = folderContents(dir);
        FaultySystemCalls calls;
        if (!unnamed)
            calls.refuseUnnamed();
        c.arm(calls, dir);
        RunContext context(RunMachine{.calls = calls});
        const RunResult result = c.run(context, dir);
        ASSERT_TRUE(result.failure);
        EXPECT_EQ(result.failure->kind(), c.kind);
        EXPECT_EQ(calls.openFiles(), 0);
        for (int channel = 1; channel <= ChannelTable::kHighestChannel; ++channel)
            EXPECT_FALSE(context.channels().isOpen(channel)) << channel;
        EXPECT_EQ(folderContents(dir), before);
    }
}

// A keyboard selection holds its files open between two presses, in the run
// that holds its context. A fault at a later Enter closes them at once; a
// selection never finished closes them with its run. Pikitems is then as it
// was, and no temporary file is left.
TEST(RunContext, ASelectionClosesItsFilesAtAFaultOrWithItsRun)
{
    for (const bool fault : {true, false}) {
        SCOPED_TRACE(fault ? "the disk full at the second Enter" : "the run ends before Finish");
        TempDir dir;
        writeFile(dir.file("trees.itm"), items("*TREES"));
        writeFile(dir.file("Pikitems"), "an earlier selection\r\n");
        const Files before = folderContents(dir);
        FaultySystemCalls calls;
        {
            PickLog report;
            PickRun run(RunContext(RunMachine{.calls = calls}), report);
            ASSERT_TRUE(run.enter(dir.file("trees.itm"), "1").succeeded());
            EXPECT_TRUE(run.context().channels().isOpen(1));
            EXPECT_GT(calls.openFiles(), 0);
            if (fault) {
                calls.failWritesAfter(0);
                const RunResult result = run.enter(dir.file("trees.itm"), "2-3999");
                ASSERT_TRUE(result.failure);
                EXPECT_EQ(result.failure->kind(), ErrorKind::DiskFull);
                EXPECT_EQ(calls.openFiles(), 0);
                EXPECT_FALSE(run.context().channels().isOpen(1));
            }
        }
        EXPECT_EQ(calls.openFiles(), 0);
        EXPECT_EQ(folderContents(dir), before);
    }
}

} // namespace
} // namespace ombrix::test

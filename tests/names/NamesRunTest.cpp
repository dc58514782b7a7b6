/*
 * Runs NamesRun without a window on real files in a temporary folder, and checks what it tells its
 * report, what it writes and what it returns. The report puts messages and writing steps into one
 * log, so their order can be compared as a whole. The clock is fixed, which makes the date in the
 * written heading known beforehand. One test goes through the endings in a table, one compares the
 * output byte for byte, and one reads the returned result.
 */
#include "core/common/ChannelTable.h"
#include "core/common/RunContext.h"
#include "support/NamesFixtures.h"
#include "core/names/NamesRun.h"
#include "support/RecordingReport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace ombrix;
using namespace ombrix::test;

namespace {

using Lines = std::vector<std::string>;

// Puts the two writing steps into the log that also takes the messages, so a test can see whether
// a message came before, between or after them.
class NamesRunReportLog : public RecordingReport<NamesRunReport> {
public:
    void writingStarts() override { log.push_back("writing"); }
    void writingEnded() override { log.push_back("written"); }
};

struct RunCase {
    const char* title;
    // Relative to the test folder; "" for an empty path.
    const char* input;
    // Kept as text, because the run itself turns what was typed into a number.
    const char* perColumn;
    RunOutcome outcome;
    // "<dir>" stands for the test folder.
    Lines log;
};

} // namespace

TEST(NamesRun, AWholeRunReportsItsStepsAndClosesItsChannels)
{
    const RunCase cases[] = {
        {"a run writes the list and closes with the output's name", "trees.itm", "60", RunOutcome::Succeeded,
         {"writing", "written", "message Your output file is: <dir>/Names.txt"}},
        {"a check stops it before anything is written", "trees.itm", "101", RunOutcome::Failed,
         {"message Names per column must not exceed 100"}},
        {"a blank path", "", "60", RunOutcome::Failed, {"message Pathname required"}},
        {"a missing input is reported with a beep", "missing.itm", "60", RunOutcome::Failed,
         {"writing", "message I cannot find input file <dir>/missing.itm"}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.title);
        TempDir dir;
        FixedToday today{"22/12/2026"};
        writeFile(dir.file("trees.itm"), numberedItems(2));
        RunContext context(RunMachine{.clock = today});
        NamesRunReportLog report;
        // An empty input has to reach the run as an empty path; joined to the folder it would name
        // the folder instead.
        const std::string path = *c.input ? dir.file(c.input) : "";
        EXPECT_EQ(NamesRun(context, report).run({path, true, c.perColumn}), c.outcome);
        const Lines log = inFolder(c.log, dir.path());
        EXPECT_EQ(report.log, log);
        // A failure after "writing" came from a file, one before it from a check, and only the
        // first kind must begin with a beep. The missing input gives true here, the 101 per column
        // gives false. The log shows the message without its beep, so the beep is looked for in
        // messages.
        const bool failedOnFile = c.outcome == RunOutcome::Failed && log.front() == "writing";
        EXPECT_EQ(report.messages.front().starts_with('\a'), failedOnFile);
        EXPECT_EQ(report.closing.size(), c.outcome == RunOutcome::Succeeded ? 1u : 0u);
        // The context outlives the run, so a channel left open by any of these endings would still
        // show here.
        EXPECT_FALSE(context.channels().isOpen(1));
        EXPECT_FALSE(context.channels().isOpen(2));
    }
}

TEST(NamesRun, TheStraightListAndThePagesAreWrittenAsTheWindowAsks)
{
    TempDir dir;
    FixedToday today{"22/12/2026"};
    writeFile(dir.file("trees.itm"), numberedItems(1));
    RunContext context(RunMachine{.clock = today});
    NamesRunReportLog report;
    EXPECT_EQ(NamesRun(context, report).run({dir.file("trees.itm"), true, "60"}), RunOutcome::Succeeded);
    EXPECT_BYTES_EQ(crlfLines(namesHeading("trees.itm", "22/12/2026") + Lines{numberedCell(1), "    ", "",
                                                                                "Number of names =   1 "}),
                    readFile(dir.file("Names.txt")));
    // Two-column pages, and the names per column read as the window reads its box.
    writeFile(dir.file("trees.itm"), numberedItems(2));
    // The same context and report serve a second run, which replaces the Names.txt of the first.
    // The blank before 60 and the word after it must not stop the number from being read.
    EXPECT_EQ(NamesRun(context, report).run({dir.file("trees.itm"), false, " 60 names"}), RunOutcome::Succeeded);
    EXPECT_BYTES_EQ(crlfLines(namesHeading("trees.itm", "22/12/2026") +
                              Lines{" ", padRight(numberedCell(1), 39) + numberedCell(2), "",
                                    "Number of names =   2 "}),
                    readFile(dir.file("Names.txt")));
}

// What the command line reads of a run: the output, or what ended the run,
// as data.
TEST(NamesRun, TheResultCarriesTheOutputOrWhatEndedTheRun)
{
    TempDir dir;
    FixedToday today{"22/12/2026"};
    writeFile(dir.file("trees.itm"), numberedItems(2));
    RunContext context(RunMachine{.clock = today});
    NamesRunReportLog report;

    // Three runs share one context, and each ending fills its own part of the result: outputs
    // after success, stoppedBy after a check, failure after a file error.
    const RunResult written = NamesRun(context, report).run({dir.file("trees.itm"), true, "60"});
    EXPECT_TRUE(written.succeeded());
    EXPECT_EQ(written.outputs, Lines{dir.file("Names.txt")});
    EXPECT_FALSE(written.failure);
    EXPECT_FALSE(written.stoppedBy);

    const RunResult checked = NamesRun(context, report).run({dir.file("trees.itm"), true, "101"});
    // ASSERT and not EXPECT, because the next line reads through stoppedBy and must not be reached
    // when it is empty.
    ASSERT_TRUE(checked.stoppedBy);
    EXPECT_EQ(checked.stoppedBy->id, MessageId::NamesPerColumnOver100);
    EXPECT_TRUE(checked.outputs.empty());

    const RunResult missing = NamesRun(context, report).run({dir.file("none.itm"), true, "60"});
    EXPECT_FALSE(missing.succeeded());
    ASSERT_TRUE(missing.failure);
    EXPECT_EQ(missing.failure->kind(), ErrorKind::FileNotFound);
    EXPECT_EQ(missing.failure->path(), dir.file("none.itm"));
    EXPECT_TRUE(missing.outputs.empty());
}

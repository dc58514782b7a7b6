/*
 * Takes MixRun through whole runs, good and failed, and checks what it tells its report and what
 * it returns. The first test records the steps and messages of a run in one log and compares that
 * with the expected sequence, then looks at the files and at the channels of the context. The
 * second test reads the returned RunResult, using one MixRun for three runs in a row.
 */
#include "core/common/ChannelTable.h"
#include "core/common/RunContext.h"
#include "core/mix/MixReport.h"
#include "core/mix/MixRun.h"
#include "support/RecordingReport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace ombrix;
using namespace ombrix::test;

namespace {

using Lines = std::vector<std::string>;

// The steps go into the same log as the messages, so a test sees where in the run a message fell.
// The log holds a message without its beep; the beep shows only in the separate list of messages.
class MixReportLog : public RecordingReport<MixReport> {
public:
    void addOverwritten(const std::string& nameKey) override { log.push_back("overwritten " + nameKey); }
    void mergeStarts() override { log.push_back("merging"); }
    void outputsOpen() override { log.push_back("outputs open"); }
    void mergeEnded() override { log.push_back("merged"); }
};

struct RunCase {
    const char* title;
    Lines donor;
    Lines recip;
    // "" for a blank recipient path.
    const char* recipName;
    RunOutcome outcome;
    // "<dir>" stands for the test folder; "\a" in front of a message for its beep.
    Lines log;
    Lines messages;
    // TREES.new afterwards, when the run has written it.
    Lines merged;
};

// The closing message in its two recorded forms: with the word "message" in front for the log, and
// bare for the list of messages.
const char* const kDone = "message Your output files are <dir>/TREES.new and <dir>/EXTRA.new";
const char* const kDoneText = "Your output files are <dir>/TREES.new and <dir>/EXTRA.new";

} // namespace

TEST(MixRun, AWholeRunReportsItsStepsAndHandlesItsFailures)
{
    // The log shows how far a run came. A blank path stops it before "merging" and without a beep,
    // a missing recipient stops it before "outputs open", and a donor without items is found out
    // only after both.
    const RunCase cases[] = {
        {"a donor item replaces its recipient item", {"*D", "# Abies alba/", "new fir", "# Picea abies/"},
         {"*R", "# Abies alba/", "old fir", "# Larix decidua/"}, "TREES.ITM", RunOutcome::Succeeded,
         {"merging", "outputs open", "overwritten Abies alba", "merged", kDone}, {kDoneText},
         {"*R", "# Abies alba/", "new fir", "# Larix decidua/", "# Picea abies/"}},
        // The failure's beep comes before the closing message.
        {"a recipient without an item line resumes with the donor's items", {"*D", "# Abies alba/", "a"},
         {"*R", "no items"}, "TREES.ITM", RunOutcome::Succeeded, {"merging", "outputs open", "merged", kDone},
         {std::string("\a") + kDoneText}, {"*R", "no items", "# Abies alba/", "a"}},
        {"an order warning beeps and the run goes on", {"*D", "# Picea abies/", "# Abies alba/"},
         {"*R", "# Zelkova serrata/"}, "TREES.ITM", RunOutcome::Succeeded,
         {"merging", "outputs open", "message Abies alba out of order in <dir>/EXTRA.ITM", "merged", kDone},
         {"\aAbies alba out of order in <dir>/EXTRA.ITM", kDoneText},
         {"*R", "# Picea abies/", "# Abies alba/", "# Zelkova serrata/"}},
        {"a donor without item lines is empty", {"*D"}, {"*R", "# Abies alba/"}, "TREES.ITM", RunOutcome::Failed,
         {"merging", "outputs open", "message <dir>/EXTRA.ITM is empty"}, {"\a<dir>/EXTRA.ITM is empty"}, {}},
        {"a blank recipient path", {"*D", "# Abies alba/"}, {"*R"}, "", RunOutcome::Failed,
         {"message Pathname required"}, {"Pathname required"}, {}},
        {"a missing recipient", {"*D", "# Abies alba/"}, {"*R"}, "NONE.ITM", RunOutcome::Failed,
         {"merging", "message I cannot find an input file"}, {"\aI cannot find an input file"}, {}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.title);
        TempDir dir;
        writeFile(dir.file("EXTRA.ITM"), crlfLines(c.donor));
        writeFile(dir.file("TREES.ITM"), crlfLines(c.recip));
        RunContext context;
        MixReportLog report;
        // An empty name stands for a path of one blank. The donor's path is given with a blank in
        // front, which must be stripped before the file is opened.
        const std::string recipPath = *c.recipName ? dir.file(c.recipName) : " ";
        EXPECT_EQ(MixRun(context, report).run({" " + dir.file("EXTRA.ITM"), recipPath}), c.outcome);
        EXPECT_EQ(report.log, inFolder(c.log, dir.path()));
        EXPECT_EQ(report.messages, inFolder(c.messages, dir.path()));
        EXPECT_EQ(report.closing.size(), c.outcome == RunOutcome::Succeeded ? 1u : 0u);
        // An empty list only skips this comparison; it makes no statement about whether TREES.new
        // exists.
        if (!c.merged.empty()) {
            EXPECT_BYTES_EQ(crlfLines(c.merged), readFile(dir.file("TREES.new")));
        }
        EXPECT_BYTES_EQ(crlfLines(c.donor), readFile(dir.file("EXTRA.ITM")));
        EXPECT_BYTES_EQ(crlfLines(c.recip), readFile(dir.file("TREES.ITM")));
        // The context outlives the run, so a channel left open after a failure would still be
        // taken when the next run starts.
        for (int channel = 1; channel <= ChannelTable::kHighestChannel; ++channel)
            EXPECT_FALSE(context.channels().isOpen(channel)) << channel;
    }
}

// What the command line reads of a run: the outputs, the warnings and what
// ended it, as data.
TEST(MixRun, TheResultCarriesTheOutputsTheWarningsAndWhatEndedTheRun)
{
    TempDir dir;
    writeFile(dir.file("EXTRA.ITM"), crlfLines({"*D", "# Picea abies/", "# Abies alba/"}));
    writeFile(dir.file("TREES.ITM"), crlfLines({"*R", "# Zelkova serrata/"}));
    RunContext context;
    MixReportLog report;
    MixRun run(context, report);

    const RunResult merged = run.run({dir.file("EXTRA.ITM"), dir.file("TREES.ITM")});
    EXPECT_TRUE(merged.succeeded());
    EXPECT_EQ(merged.outputs, (Lines{dir.file("TREES.new"), dir.file("EXTRA.new")}));
    // Abies alba after Picea abies is the one item out of order, and it does not keep the run from
    // succeeding.
    EXPECT_EQ(merged.warnings, 1);
    EXPECT_FALSE(merged.failure);

    const RunResult blank = run.run({dir.file("EXTRA.ITM"), " "});
    EXPECT_FALSE(blank.succeeded());
    // A run that does not succeed says why in one of two places: stoppedBy holds the message for a
    // path left blank, failure holds an error that belongs to a file and carries its path.
    ASSERT_TRUE(blank.stoppedBy);
    EXPECT_EQ(blank.stoppedBy->id, MessageId::PathnameRequired);
    EXPECT_TRUE(blank.outputs.empty());

    writeFile(dir.file("EMPTY.ITM"), crlfLines({"*D"}));
    const RunResult empty = run.run({dir.file("EMPTY.ITM"), dir.file("TREES.ITM")});
    EXPECT_FALSE(empty.succeeded());
    ASSERT_TRUE(empty.failure);
    EXPECT_EQ(empty.failure->path(), dir.file("EMPTY.ITM"));
    EXPECT_FALSE(empty.stoppedBy);
    // TREES.new from the first run still lies in the folder, yet a failed run must not name it as
    // an output.
    EXPECT_TRUE(empty.outputs.empty());
}

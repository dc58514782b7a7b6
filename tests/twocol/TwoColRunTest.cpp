/*
 * Runs the two-column report with no window and checks what each run tells its caller and leaves
 * on disk. A RunContext on the fixed date and a report that logs its calls go to TwoColRun, with
 * the path, the heading and the names per column as typed. The log gives the order of the steps,
 * the test folder shows whether TwoCol.txt was made, and the context shows whether its channels
 * were closed.
 */
#include "core/common/ChannelTable.h"
#include "support/RecordingReport.h"
#include "support/TestSupport.h"
#include "core/common/RunContext.h"
#include "core/twocol/TwoColRun.h"

#include <gtest/gtest.h>

using namespace ombrix;
using namespace ombrix::test;

namespace {

using Lines = std::vector<std::string>;

class TwoColRunReportLog : public RecordingReport<TwoColRunReport> {
public:
    // Goes into the same log as the messages, so the expected log also fixes the order: reading
    // ends before the closing message, and a faulty line leaves no "read".
    void readingEnded() override { log.push_back("read"); }
};

struct RunCase {
    const char* title;
    const char* perColumn;
    // Written to report.txt when set; "" for an empty path.
    const char* input;
    RunOutcome outcome;
    // "<dir>" stands for the test folder.
    Lines log;
    // A failure on the files, which beeps.
    bool beeps;
};

} // namespace

TEST(TwoColRun, AWholeRunReportsItsStepsAndClosesItsChannels)
{
    const RunCase cases[] = {
        {"a run writes the pages and closes with the output's name", "60", "Aaa bbb ~ s\r\n", RunOutcome::Succeeded,
         {"read", "message Your output file is: <dir>/TwoCol.txt"}, false},
        {"a check stops it before anything is opened", "101", "Aaa bbb ~ s\r\n", RunOutcome::Failed,
         {"message Names per column must not exceed 100"}, false},
        {"a blank path", "60", "", RunOutcome::Failed, {"message Pathname required"}, false},
        {"a faulty line names the name before it", "60", "Aaa bbb ~ s\r\nCcc ddd ~ (x)\r\n", RunOutcome::Failed,
         {"message Error number   5\r\nLast name read:  Aaa bbb ~ s\r\nTry shortening next line"}, true},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.title);
        TempDir dir;
        FixedToday today;
        std::string path;
        // An empty input leaves path empty and writes no file, which makes the blank path case.
        if (*c.input) {
            path = dir.file("report.txt");
            writeFile(path, c.input);
        }
        RunContext context(RunMachine{.clock = today});
        TwoColRunReportLog report;
        EXPECT_EQ(TwoColRun(context, report).run({path, "Selected names", c.perColumn}), c.outcome);
        const Lines log = inFolder(c.log, dir.path());
        EXPECT_EQ(report.log, log);
        // A failure on the files beeps; a check does not.
        EXPECT_EQ(report.messages.back().starts_with('\a'), c.beeps);
        EXPECT_EQ(report.closing.size(), c.outcome == RunOutcome::Succeeded ? 1u : 0u);
        // TwoCol.txt is there only after a run that worked.
        EXPECT_EQ(fileExists(dir.file("TwoCol.txt")), c.outcome == RunOutcome::Succeeded);
        // Holds for failed runs too, whether they stopped before opening a file or in the middle
        // of reading.
        EXPECT_FALSE(context.channels().isOpen(1));
        EXPECT_FALSE(context.channels().isOpen(2));
    }
}

TEST(TwoColRun, TheHeadingAndTheNamesPerColumnAreReadAsTyped)
{
    TempDir dir;
    FixedToday today;
    writeFile(dir.file("report.txt"), "Aaa bbb ~ s1\r\nCcc ddd ~ s2\r\n");
    RunContext context(RunMachine{.clock = today});
    TwoColRunReportLog report;
    EXPECT_EQ(TwoColRun(context, report).run({dir.file("report.txt"), " My list", "1 name"}), RunOutcome::Succeeded);
    // With "1 name" read as 1, two names fill a page, so a form feed follows the row. The left
    // cell has 11 characters, and 28 blanks bring the right cell to column 40.
    EXPECT_BYTES_EQ(crlfLines({"", "", " My list   22/12/2026", "", "", "",
                               "Aaa bbb  s1" + std::string(28, ' ') + "Ccc ddd  s2", "\f", "", "Number of names =   2 "}),
                    readFile(dir.file("TwoCol.txt")));
}

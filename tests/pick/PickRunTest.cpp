/*
 * Drives PickRun without a window, with a report that records each step, row and message in
 * memory. Keyboard runs get their lines as a list and numbers-file runs get a path; both return a
 * result that tells success from failure. The tests compare that result, the recorded steps and
 * the Pikitems on disk, and check that the files are closed afterwards. Some make several runs on
 * one PickRun, to show that a run does not carry over the state of the one before.
 */
#include "ItemsFixture.h"

#include "core/common/ChannelTable.h"
#include "core/common/RunContext.h"
#include "core/pick/PickReport.h"
#include "core/pick/PickRun.h"
#include "support/RecordingReport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace ombrix;
using namespace ombrix::test;

namespace {

using Lines = std::vector<std::string>;

// Adds the steps special to picking to the recorded log, so that their order among the messages
// can be compared. Rows are kept out of the log and checked by themselves.
class PickReportLog : public RecordingReport<PickReport> {
public:
    Lines rows;
    // Stores a copy of the text, since a string_view does not own the characters it points to.
    void addListEntry(std::string_view entry) override { rows.emplace_back(entry); }
    void takingStarts() override { log.push_back("taking"); }
    void takingEnded() override { log.push_back("taken"); }
    void finishing() override { log.push_back("finishing"); }
};

// One selection with its expected outcome, rows and log, for either way of giving the numbers.
struct RunCase {
    const char* title;
    // Keyboard lines, or the numbers file's text when numbersFile is set.
    Lines lines;
    bool numbersFile;
    RunOutcome outcome;
    // Items whose rows are reported, in order. In the failing case item 2 still has its row,
    // although no Pikitems remains.
    std::vector<int> taken;
    // "<dir>" stands for the test folder.
    Lines log;
};

} // namespace

// Keyboard mode logs "taking" and "taken" for each line and then "finishing"; a numbers file logs
// one such pair for all its lines and no "finishing". A line that ends the selection leaves
// "taking" without its "taken". Finish alone succeeds with a log of two entries and writes no
// file, so the check for Pikitems asks for more than two entries as well as for success.
TEST(PickRun, AWholeSelectionReportsItsStepsAndClosesItsFiles)
{
    const ItemsFixture fixture = ItemsFixture::numbered(5);
    const RunCase cases[] = {
        {"typed lines, then Finish", {"2", "4 1"}, false, RunOutcome::Succeeded, {2, 4, 1},
         {"taking", "taken", "taking", "taken", "finishing", "message Your output file is:  <dir>/Pikitems"}},
        // As in the window: Finish before any Enter opens nothing and names no file.
        {"no line: Finish alone", {}, false, RunOutcome::Succeeded, {}, {"finishing", "message Your output file is:  "}},
        {"a number past the end is told and the selection goes on", {"6 3"}, false, RunOutcome::Succeeded, {3},
         {"taking", "message " + notFoundMessage(6, 5), "taken", "finishing",
          "message Your output file is:  <dir>/Pikitems"}},
        {"an improper range ends the selection", {"2", "4-3", "1"}, false, RunOutcome::Failed, {2},
         {"taking", "taken", "taking", "message Improper range:  4-3"}},
        {"the numbers file: every line starting with a digit", {"2-3", "x 5", " 1"}, true, RunOutcome::Succeeded,
         {2, 3, 1}, {"taking", "taken", "message Your output file is:  <dir>/Pikitems"}},
        // The middle of a line longer than a read keeps holds numbers too.
        {"a numbers line of 300 KB", {"1" + std::string(150000, ' ') + "3 4-5" + std::string(150000, ' ') + "2"},
         true, RunOutcome::Succeeded, {1, 3, 4, 5, 2}, {"taking", "taken", "message Your output file is:  <dir>/Pikitems"}},

    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.title);
        TempDir dir;
        writeFile(dir.file("items.txt"), fixture.bytes());
        PickReportLog report;
        PickRun run(RunContext{}, report);
        // The same calls can also be kept as a RunResult, as a later test does; here the outcome
        // is enough.
        RunOutcome outcome;
        if (c.numbersFile) {
            writeFile(dir.file("numbers.txt"), crlfLines(c.lines));
            outcome = run.runNumbersFile(dir.file("items.txt"), dir.file("numbers.txt"));
        } else {
            outcome = run.runKeyboard(dir.file("items.txt"), c.lines);
        }
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(report.log, inFolder(c.log, dir.path()));
        EXPECT_EQ(report.rows, fixture.rows(c.taken));
        // The closing message that names the output belongs to success alone, and comes once.
        EXPECT_EQ(report.closing.size(), c.outcome == RunOutcome::Succeeded ? 1u : 0u);
        // Pikitems is there only after a selection that worked.
        if (c.outcome == RunOutcome::Succeeded && c.log.size() > 2)
            EXPECT_BYTES_EQ(fixture.pikitems(c.taken), readFile(dir.file("Pikitems")));
        else
            EXPECT_FALSE(fileExists(dir.file("Pikitems")));
        // The files must be closed after a failure as well as after a success.
        EXPECT_FALSE(run.filesOpen());
        // A failure leaves the open marker as it was, as the window shows it.
        EXPECT_EQ(run.filesNeedOpening(), c.outcome == RunOutcome::Succeeded);
    }
}

// An improper range in the middle of a numbers line longer than a read keeps
// ends the selection there, as it does in a short line.
TEST(PickRun, AnImproperRangeInTheMiddleOfALongNumbersLine)
{
    // The same numbers are run twice, once in a short line and once with 150,000 blanks on either
    // side of the range, and the two runs must agree.
    const ItemsFixture fixture = ItemsFixture::numbered(5);
    const std::string blanks(150000, ' ');
    Lines logs[2];
    Lines rows[2];
    RunOutcome outcomes[2];
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "a short line" : "a line of 300 KB");
        TempDir dir;
        writeFile(dir.file("items.txt"), fixture.bytes());
        // In the long line "4-3" starts at offset 150,001, far from both ends, so keeping just the
        // beginning and the end of the line would miss it.
        writeFile(dir.file("numbers.txt"), i == 0 ? "1 4-3 2\r\n" : "1" + blanks + "4-3" + blanks + "2\r\n");
        PickReportLog report;
        PickRun run(RunContext{}, report);
        outcomes[i] = run.runNumbersFile(dir.file("items.txt"), dir.file("numbers.txt"));
        logs[i] = report.log;
        rows[i] = report.rows;
        EXPECT_FALSE(fileExists(dir.file("Pikitems")));
    }
    EXPECT_EQ(outcomes[0], RunOutcome::Failed);
    EXPECT_EQ(outcomes[1], RunOutcome::Failed);
    EXPECT_EQ(logs[1], logs[0]);
    EXPECT_EQ(logs[0], (Lines{"taking", "message Improper range:  4-3"}));
    // Item 1 stands before the range and is taken; item 2 stands after it and is never reached.
    EXPECT_EQ(rows[1], fixture.rows({1}));
}

// The two missing-path messages come without a beep, while the errors carry it as a leading "\a"
// in the same text. In each case the closing message must be absent and the files closed.
TEST(PickRun, ChecksAndFailuresEndTheSelectionWithTheirMessage)
{
    struct FailureCase {
        const char* title;
        const char* items;
        // Null for keyboard mode.
        const char* numbers;
        Lines messages;
    };
    const FailureCase cases[] = {
        {"no Items path", " ", nullptr, {"Pathname required for items"}},
        {"no numbers path", "items.txt", "", {"Pathname required for numbers"}},
        {"a missing Items file", "none.txt", nullptr, {"\aI cannot find <dir>/none.txt"}},
        {"a missing numbers file", "items.txt", "none.txt", {"\aI cannot find <dir>/none.txt"}},
        {"a number past 16 bits", "items.txt", nullptr, {"\aError number   6"}},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.title);
        TempDir dir;
        writeFile(dir.file("items.txt"), ItemsFixture::numbered(3).bytes());
        // A blank path is handed over as it is; joined to the folder it would no longer be blank.
        const std::string items = std::string(c.items) == " " ? " " : dir.file(c.items);
        PickReportLog report;
        PickRun run(RunContext{}, report);
        // A null numbers field selects keyboard mode, and an empty one selects file mode with an
        // empty path. 40000 is typed in every keyboard case, but the path checks come first, so
        // just the last case gets as far as the number, which is above 32767.
        const RunOutcome outcome =
            c.numbers ? run.runNumbersFile(items, *c.numbers ? dir.file(c.numbers) : "")
                      : run.runKeyboard(items, {"40000"});
        EXPECT_EQ(outcome, RunOutcome::Failed);
        EXPECT_EQ(report.messages, inFolder(c.messages, dir.path()));
        EXPECT_TRUE(report.closing.empty());
        EXPECT_FALSE(run.filesOpen());
    }
}

// After a failure filesNeedOpening() is false although the files are closed, so the next keyboard
// run has to open them whatever that marker says. Item 1 of the failed run must not turn up in the
// second Pikitems.
TEST(PickRun, AKeyboardSelectionAfterAFailedOneOpensItsFilesAfresh)
{
    const ItemsFixture fixture = ItemsFixture::numbered(3);
    TempDir dir;
    writeFile(dir.file("items.txt"), fixture.bytes());
    PickReportLog report;
    PickRun run(RunContext{}, report);
    EXPECT_EQ(run.runKeyboard(dir.file("items.txt"), {"1", "3-2"}), RunOutcome::Failed);
    EXPECT_EQ(run.runKeyboard(dir.file("items.txt"), {"2"}), RunOutcome::Succeeded);
    EXPECT_BYTES_EQ(fixture.pikitems({2}), readFile(dir.file("Pikitems")));
}

// What the command line reads of a selection: the outputs, the warnings and
// what ended it, as data.
TEST(PickRun, TheResultCarriesTheOutputTheWarningsAndWhatEndedTheSelection)
{
    const ItemsFixture fixture = ItemsFixture::numbered(5);
    TempDir dir;
    writeFile(dir.file("items.txt"), fixture.bytes());
    PickReportLog report;
    PickRun run(RunContext{}, report);

    // Items 6 and 9 do not exist among five. Each adds a warning, yet the selection succeeds with
    // item 3.
    const RunResult taken = run.runKeyboard(dir.file("items.txt"), {"6 3", "9"});
    EXPECT_TRUE(taken.succeeded());
    EXPECT_EQ(taken.outputs, Lines{dir.file("Pikitems")});
    EXPECT_EQ(taken.warnings, 2);
    EXPECT_FALSE(taken.failure);
    EXPECT_FALSE(taken.stoppedBy);

    // The count of warnings starts again with each run: the 9 here makes it 1, not 3. The range
    // that ended the selection is carried as a message id with "4-3" as its argument.
    const RunResult range = run.runKeyboard(dir.file("items.txt"), {"9", "4-3"});
    EXPECT_FALSE(range.succeeded());
    // An assertion that leaves the test, because the next lines read through stoppedBy.
    ASSERT_TRUE(range.stoppedBy);
    EXPECT_EQ(range.stoppedBy->id, MessageId::ImproperRange);
    EXPECT_EQ(range.stoppedBy->arguments, Lines{"4-3"});
    EXPECT_EQ(range.warnings, 1);
    EXPECT_TRUE(range.outputs.empty());

    // A path left empty is told by a message of the selection itself, so it shows in stoppedBy.
    const RunResult noPath = run.runNumbersFile(dir.file("items.txt"), "");
    ASSERT_TRUE(noPath.stoppedBy);
    EXPECT_EQ(noPath.stoppedBy->id, MessageId::PathnameRequiredForNumbers);

    // A file that cannot be found is an error with a kind and a path, so it shows in failure and
    // leaves stoppedBy empty.
    const RunResult missing = run.runNumbersFile(dir.file("items.txt"), dir.file("none.txt"));
    EXPECT_FALSE(missing.succeeded());
    ASSERT_TRUE(missing.failure);
    EXPECT_EQ(missing.failure->kind(), ErrorKind::FileNotFound);
    EXPECT_EQ(missing.failure->path(), dir.file("none.txt"));
    EXPECT_FALSE(missing.stoppedBy);
}

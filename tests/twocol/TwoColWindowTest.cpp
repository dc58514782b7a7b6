/*
 * Fills in and clicks the real two-column window and checks what the user would see of a run. The
 * fixture puts a counter in the launcher's place, records messages and fixes the date. A hook on
 * the recorded messages notes the state of the OK button and the wait label at that moment,
 * because the run is over by the time click() returns. The tests then compare the messages, these
 * notes, TwoCol.txt and the return to the launcher.
 */
#include "windows/common/FormControls.h"
#include "windows/common/Messages.h"
#include "support/WindowSupport.h"
#include "windows/twocol/TwoColWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ombrix {
namespace {

using test::child;
using test::crlfLines;
using test::FixedToday;
using test::LauncherStandIn;
using test::readFile;
using test::RecordedMessages;
using test::TempDir;
using test::writeFile;

const std::vector<std::string> kHeadingLines = {"", "", "Selected names   22/12/2026", "", "", ""};

class TwoColWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Shown first, so that a hidden window afterwards is the work of the run or of Cancel.
        window.show();
        // The window as each message finds it.
        Messages::onRecordedMessage([this](const std::string&) {
            okEnabledAtMessage = ok()->isEnabled();
            waitInViewAtMessage = waitLabelAt(3240);
        });
    }

    void type(const char* box, const std::string& text)
    {
        child<QLineEdit>(&window, box)->setText(QString::fromStdString(text));
    }
    QPushButton* ok() { return child<QPushButton>(&window, "cmdOK"); }
    // The label is moved, not hidden: left 3240 is in view and 8000 is out of view. The tests give
    // twips, while x() is in pixels, hence the conversion.
    bool waitLabelAt(int leftTwips) { return child<QLabel>(&window, "lblWait")->x() == twipsToPixels(leftTwips); }
    // The end of every run: the launcher shown, this window hidden, OK enabled again.
    void expectBackAtLauncher(int launcherShown)
    {
        // The launcher's count runs on through a test, so the caller passes the total expected,
        // not the count for one run.
        EXPECT_EQ(navigator.shown, launcherShown);
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(ok()->isEnabled());
    }

    // Empty until a message comes, so comparing with true or false also fails when no message was
    // shown. A later message overwrites both values.
    std::optional<bool> okEnabledAtMessage;
    std::optional<bool> waitInViewAtMessage;

    // Members are destroyed in reverse order, so the window goes first, while the clock, the
    // launcher, the recorder and the folder still exist. Keep the window last.
    FixedToday today;
    RecordedMessages messages;
    TempDir dir;
    LauncherStandIn navigator;
    TwoColWindow window{navigator, {.clock = today}};
};

TEST_F(TwoColWindowTest, RunWritesHeadingAsTypedAndReturnsToLauncher)
{
    const std::string input = dir.file("report.txt");
    writeFile(input, "Names of the report\r\nAaa bbb ~ (1) 1998\r\n");
    type("txtPathname", input);
    type("txtHeader", "  Caf\u00e9  list  ");
    type("txtNamesPerCol", "60");
    // A report of plain ASCII: the heading takes the user's encoding.
    test::LocaleForTest locale("C.UTF-8");

    ok()->click();

    EXPECT_EQ(messages.take(), std::vector<std::string>{"Your output file is: " + dir.file("TwoCol.txt")});
    EXPECT_EQ(okEnabledAtMessage, false);
    // The label is already back out of view when the closing message of a good run comes; after a
    // failed check it is still in view.
    EXPECT_EQ(waitInViewAtMessage, false);
    EXPECT_TRUE(waitLabelAt(8000));
    // The heading keeps its two closing blanks, and three more come before the date. The blank
    // after "(1)" is dropped, so the left cell has 16 characters: 23 blanks fill it up to column
    // 40, and 5 more are the empty right cell. The first input line has no "~" and is not counted.
    EXPECT_BYTES_EQ(crlfLines({"", "", "  Caf\u00e9  list     22/12/2026", "", "", "",
                               "Aaa bbb  (1)1998" + std::string(23 + 5, ' '), "", "Number of names =   1 "}),
                    readFile(dir.file("TwoCol.txt")));
    expectBackAtLauncher(1);

    // The window was only hidden, so it still holds the texts as typed, blanks included.
    window.show();
    EXPECT_EQ(child<QLineEdit>(&window, "txtPathname")->text().toStdString(), input);
    EXPECT_EQ(child<QLineEdit>(&window, "txtHeader")->text(), QStringLiteral("  Caf\u00e9  list  "));
    EXPECT_EQ(child<QLineEdit>(&window, "txtNamesPerCol")->text(), QStringLiteral("60"));
}

TEST_F(TwoColWindowTest, CheckFailsWithOkDisabledAndWaitLabelInViewAndOpensNothing)
{
    struct Case {
        const char* perColumn;
        // Null stands for the good input file written below.
        const char* path;
        const char* message;
    };
    // A good input, so that 150 names per column is the only reason for the first case to fail.
    const std::string input = dir.file("report.txt");
    writeFile(input, "Aaa bbb ~ s\r\n");
    const Case cases[] = {
        {"150", nullptr, "Names per column must not exceed 100"},
        {"60", "   ", "Pathname required"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The run before hid the window and raised the launcher's count, hence the show here and
        // the count taken before each click.
        window.show();
        type("txtNamesPerCol", c.perColumn);
        type("txtPathname", c.path ? c.path : input);
        const int shownBefore = navigator.shown;
        ok()->click();

        // A single entry: a failed check shows its message without a beep.
        EXPECT_EQ(messages.take(), std::vector<std::string>{c.message});
        EXPECT_EQ(okEnabledAtMessage, false);
        EXPECT_EQ(waitInViewAtMessage, true);
        EXPECT_FALSE(test::fileExists(dir.file("TwoCol.txt")));
        expectBackAtLauncher(shownBefore + 1);
    }
}

TEST_F(TwoColWindowTest, ShowingTheWindowAgainMovesTheWaitLabelOutOfView)
{
    type("txtNamesPerCol", "150");
    ok()->click();
    // The failed check must leave the label in view first, or the wait below could pass without
    // any move.
    ASSERT_TRUE(waitLabelAt(3240));
    window.show();
    window.activateWindow();
    // Events are processed while waiting, so the label may move after show() has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return waitLabelAt(8000); }));
}

TEST_F(TwoColWindowTest, CancelShowsLauncherAndHidesWindow)
{
    child<QPushButton>(&window, "cmdCancel")->click();
    EXPECT_EQ(navigator.shown, 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(messages.take().empty());
}

struct FailureCase {
    const char* what;
    // The path as typed, relative to the test folder unless it starts with "C:".
    const char* typedPath;
    // Written to the typed path when set.
    const char* input;
    const char* perColumn;
    // "<path>" stands for the path as typed.
    std::string message;
    // TwoCol.txt afterwards, or none: a failed run makes none.
    std::optional<std::vector<std::string>> output;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's text in place of its
// raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.what; }

// WithParamInterface adds only the parameter; the fixture already derives from ::testing::Test.
class TwoColFailures : public TwoColWindowTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TwoColFailures, BeepMessageAndReturnToLauncher)
{
    const FailureCase& c = GetParam();
    const std::string path = std::string(c.typedPath).starts_with("C:") ? c.typedPath : dir.file(c.typedPath);
    if (c.input)
        writeFile(path, c.input);
    type("txtPathname", path);
    type("txtNamesPerCol", c.perColumn);
    ok()->click();

    std::string message = c.message;
    if (const std::size_t at = message.find("<path>"); at != std::string::npos)
        message.replace(at, 6, path);
    EXPECT_EQ(messages.take(), (std::vector<std::string>{Messages::kBeep, message}));
    // An output is expected only where the input is TwoCol.txt itself, and then it holds the
    // input's own line.
    if (c.output)
        EXPECT_BYTES_EQ(crlfLines(*c.output), readFile(dir.file("TwoCol.txt")));
    else
        EXPECT_FALSE(test::fileExists(dir.file("TwoCol.txt")));
    expectBackAtLauncher(1);
}

// In the numbered errors, "Last name read" is blank when the input could not be opened, "None
// read" when the first name line fails, and otherwise the line before the faulty one. "Report" has
// no "~", so it does not count as a name read. For -20000 the double is -40000, below the 16-bit
// minimum of -32768.
INSTANTIATE_TEST_SUITE_P(
    Cases, TwoColFailures,
    ::testing::Values(
        FailureCase{"bracket ends the first name line's suffix", "report.txt", "Report\r\nAaa bbb ~ (xx)\r\n", "60",
                    "Error number   5\r\nLast name read:  None read\r\nTry shortening next line", std::nullopt},
        // After a full page, no TwoCol.txt either; the line named is the one
        // before the faulty one, shown as typed characters.
        FailureCase{"bracket ends a later suffix", "report.txt", "Aaa bbb ~ s1\r\nCaf\xE9 ~ s2\r\nCcc ddd ~ (x)\r\n", "1",
                    "Error number   5\r\nLast name read:  Caf\u00e9 ~ s2\r\nTry shortening next line", std::nullopt},
        // Twice the names per column leaves 16 bits when the first name comes.
        FailureCase{"names per column doubled overflows", "report.txt", "Aaa bbb ~ s1\r\n", "-20000",
                    "Error number   6\r\nLast name read:  None read\r\nTry shortening next line", std::nullopt},
        FailureCase{"missing folder", "nofolder/report.txt", nullptr, "60",
                    "Error number   76\r\nLast name read:  \r\nTry shortening next line", std::nullopt},
        FailureCase{"initial path names a folder", "C:\\", nullptr, "60",
                    "Error number   75\r\nLast name read:  \r\nTry shortening next line", std::nullopt},
        FailureCase{"missing file", "missing.txt", nullptr, "60", "I cannot find input file <path>", std::nullopt},
        // The input, opened first, stays as it was.
        FailureCase{"output is the input", "TwoCol.txt", "Aaa bbb ~ s\r\n", "60",
                    "Input or output file already open and cannot be accessed",
                    std::vector<std::string>{"Aaa bbb ~ s"}}));

} // namespace
} // namespace ombrix

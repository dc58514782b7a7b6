/*
 * Works the names window through its named controls and checks the messages, the files on disk and
 * the state the window is left in. Each test gets its own window, folder, fixed date and message
 * recorder from the fixture. Pressing OK carries out the whole run before click() returns, so
 * results are read straight afterwards. An ended run hides the window and shows the launcher,
 * which is why a test with several runs shows the window again before the next one.
 */
#include "windows/common/FormControls.h"
#include "windows/common/Messages.h"
#include "support/NamesFixtures.h"
#include "windows/names/NamesWindow.h"
#include "support/WindowSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace ombrix;
using namespace ombrix::test;

namespace {

class NamesWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<NamesWindow>(launcher, RunMachine{.clock = today});
        window->show();
    }
    void setPath(const std::string& path) { child<QLineEdit>(window.get(), "txtPathname")->setText(QString::fromStdString(path)); }
    void setPerColumn(const QString& text) { child<QLineEdit>(window.get(), "txtNamesPerCol")->setText(text); }
    void pressOK() { child<QPushButton>(window.get(), "cmdOK")->click(); }
    // The tests tell from the label's position, not from its visibility, whether it is in view:
    // 3000 twips from the left during a run, 8000 when moved away.
    int waitLeft() const { return child<QLabel>(window.get(), "lblWait")->x(); }

    LauncherStandIn launcher;
    TempDir dir;
    FixedToday today{"22/12/2026"};
    RecordedMessages messages;
    // Declared last so that it is destroyed first, while the launcher and the clock it was built
    // with still exist.
    std::unique_ptr<NamesWindow> window;
};

} // namespace

TEST_F(NamesWindowTest, ARunWritesNamesBesideTheInputAndReturnsToTheLauncher)
{
    writeFile(dir.file("trees.itm"), numberedItems(2));
    setPath(dir.file("trees.itm"));
    // Neither expected position is -1, so the check below also fails when no message came at all.
    int waitLeftAtMessage = -1;
    // The position counts at the moment of the message, so it is read inside the hook; after the
    // click returns it would only show where the label ended up.
    Messages::onRecordedMessage([&](const std::string&) { waitLeftAtMessage = waitLeft(); });
    pressOK();
    EXPECT_EQ(messages.take(), std::vector<std::string>{"Your output file is: " + dir.file("Names.txt")});
    EXPECT_EQ(waitLeftAtMessage, twipsToPixels(8000)); // out of view before the message
    // The first name is filled up with blanks to 39 characters, so the second starts at a fixed
    // column. The cell must not be longer than 39, or the unsigned subtraction would wrap round.
    EXPECT_BYTES_EQ(crlfLines(namesHeading("trees.itm", "22/12/2026") +
                              std::vector<std::string>{" ", numberedCell(1) + std::string(39 - numberedCell(1).size(), ' ') + numberedCell(2),
                                                       "", "Number of names =   2 "}),
                    readFile(dir.file("Names.txt")));
    EXPECT_EQ(launcher.shown, 1);
    EXPECT_FALSE(window->isVisible());
    // The window is only hidden, not destroyed, so the next visit meets the controls just as this
    // run leaves them.
    EXPECT_TRUE(child<QPushButton>(window.get(), "cmdOK")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(window.get(), "cmdCancel")->isEnabled());
    EXPECT_TRUE(child<QGroupBox>(window.get(), "fraFormat")->isEnabled());
}

TEST_F(NamesWindowTest, TheInitialPathNamesAFolder)
{
    // No path is set in this test: OK runs with the text the window opens with.
    const DriveFolder drive;
    pressOK();
    EXPECT_EQ(messages.take(), (std::vector<std::string>{Messages::kBeep, "Error number   75"}));
    EXPECT_EQ(launcher.shown, 1);
    EXPECT_FALSE(window->isVisible());
    // The failure must come before any output file is created in the folder.
    EXPECT_EQ(filesIn(drive.path()), std::vector<std::string>{});
}

TEST_F(NamesWindowTest, ChecksShowOneMessageAndOpenNothing)
{
    struct Case {
        QString path;
        QString perColumn;
        std::string message;
    };
    // A path of blanks counts as no path. 150 and 40000 are both above 100, yet they end
    // differently: 150 gets the message about the limit, while 40000 gives a beep first.
    const std::vector<Case> cases = {
        {QString(), QStringLiteral("60"), "Pathname required"},
        {QStringLiteral("   "), QStringLiteral("60"), "Pathname required"},
        {QString::fromStdString(dir.file("trees.itm")), QStringLiteral("150"), "Names per column must not exceed 100"},
        {QString::fromStdString(dir.file("trees.itm")), QStringLiteral("40000"), "\a"},
    };
    // The input exists, so the last two cases can be stopped only by their number and not by a
    // missing file.
    writeFile(dir.file("trees.itm"), numberedItems(2));
    for (const Case& c : cases) {
        SCOPED_TRACE("path \"" + c.path.toStdString() + "\", " + c.perColumn.toStdString() + " per column");
        // The case before has hidden the window, and the check at the end of this loop means
        // something only if it was visible again.
        window->show();
        child<QLineEdit>(window.get(), "txtPathname")->setText(c.path);
        setPerColumn(c.perColumn);
        pressOK();
        const auto shown = messages.take();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0], c.message);
        EXPECT_FALSE(fileExists(dir.file("Names.txt")));
        EXPECT_FALSE(window->isVisible());
    }
    EXPECT_EQ(launcher.shown, static_cast<int>(cases.size()));
}

TEST_F(NamesWindowTest, FileErrorReportTexts)
{
    // The third case names this file as its input. The output goes beside the input under the same
    // name, so that run would read and write one file.
    writeFile(dir.file("Names.txt"), "my own names\r\n");
    struct Case {
        std::string path;
        std::string message;
    };
    // A missing folder must read the same as a missing file, with the full path in the message.
    const std::vector<Case> cases = {
        {dir.file("missing.itm"), "I cannot find input file " + dir.file("missing.itm")},
        {dir.file("no/where.itm"), "I cannot find input file " + dir.file("no/where.itm")},
        {dir.file("Names.txt"), "Input or output file already open and cannot be accessed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        window->show();
        setPath(c.path);
        pressOK();
        EXPECT_EQ(messages.take(), (std::vector<std::string>{Messages::kBeep, c.message}));
    }
    // Still the old bytes after all three runs, so the clash was noticed before the file was
    // emptied for writing.
    EXPECT_BYTES_EQ("my own names\r\n", readFile(dir.file("Names.txt")));
}

TEST_F(NamesWindowTest, AFailureInTheMiddleLeavesTheEarlierListAsItWas)
{
    // Two good items come before "#/", which has no name, so the run fails when part of the list
    // has already been dealt with.
    writeFile(dir.file("trees.itm"), crlfLines({"# Aaa bbb/", "# Ccc ddd/", "#/", "# Eee fff/"}));
    writeFile(dir.file("Names.txt"), "an earlier list\r\n");
    setPath(dir.file("trees.itm"));
    child<QRadioButton>(window.get(), "optLongList")->click();
    // Choosing the long list has disabled this box, but setText works on a disabled box too.
    setPerColumn(QStringLiteral("1"));
    int waitLeftAtMessage = -1;
    Messages::onRecordedMessage([&](const std::string&) { waitLeftAtMessage = waitLeft(); });
    pressOK();
    EXPECT_EQ(messages.take(), (std::vector<std::string>{Messages::kBeep, "Error number   5"}));
    EXPECT_EQ(waitLeftAtMessage, twipsToPixels(3000)); // still in view while the failure is reported
    EXPECT_BYTES_EQ("an earlier list\r\n", readFile(dir.file("Names.txt")));
    // Exactly these two names: the failed run must leave no partial or temporary file behind
    // either.
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"Names.txt", "trees.itm"}));
    // The next run works: the channels were closed.
    window->show();
    // Only the input changes. The path, the long list and the 1 per column are still in the window
    // from the failed run.
    writeFile(dir.file("trees.itm"), crlfLines({"# Aaa bbb/"}));
    pressOK();
    EXPECT_EQ(messages.take(), std::vector<std::string>{"Your output file is: " + dir.file("Names.txt")});
}

TEST_F(NamesWindowTest, APathWithoutSeparatorWritesIntoTheCurrentFolder)
{
    const QString previous = QDir::currentPath();
    // The current folder belongs to the whole process, so it is put back right after the run,
    // before any check, and later tests are not affected.
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir.path())));
    writeFile(dir.file("trees.itm"), numberedItems(1));
    setPath("trees.itm");
    child<QRadioButton>(window.get(), "optLongList")->click();
    pressOK();
    QDir::setCurrent(previous);
    // With no folder in the typed path the message gives the bare name, though the file lands in
    // the test folder, which was current during the run.
    EXPECT_EQ(messages.take(), std::vector<std::string>{"Your output file is: Names.txt"});
    EXPECT_BYTES_EQ(crlfLines(namesHeading("trees.itm", "22/12/2026") +
                              std::vector<std::string>{numberedCell(1), "    ", "", "Number of names =   1 "}),
                    readFile(dir.file("Names.txt")));
}

TEST_F(NamesWindowTest, FormatOptionsEnableTheNamesPerColumnBoxAndEverythingSurvivesCancel)
{
    // The pointer stays good through Cancel and the second show, since the same window is hidden
    // and shown again.
    auto* perColumn = child<QLineEdit>(window.get(), "txtNamesPerCol");
    EXPECT_TRUE(child<QRadioButton>(window.get(), "opt2Col")->isChecked());
    EXPECT_TRUE(perColumn->isEnabled());
    child<QRadioButton>(window.get(), "optLongList")->click();
    EXPECT_FALSE(perColumn->isEnabled());
    // Disabling the box must not clear it: the 60 is there again when two columns are chosen.
    EXPECT_EQ(perColumn->text(), QStringLiteral("60"));
    setPath("/some/where.itm");
    child<QPushButton>(window.get(), "cmdCancel")->click();
    EXPECT_EQ(launcher.shown, 1);
    EXPECT_FALSE(window->isVisible());
    window->show();
    EXPECT_TRUE(child<QRadioButton>(window.get(), "optLongList")->isChecked());
    EXPECT_EQ(child<QLineEdit>(window.get(), "txtPathname")->text(), QStringLiteral("/some/where.itm"));
    child<QRadioButton>(window.get(), "opt2Col")->click();
    EXPECT_TRUE(perColumn->isEnabled());
    EXPECT_TRUE(messages.take().empty());
}

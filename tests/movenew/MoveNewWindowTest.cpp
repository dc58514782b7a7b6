/*
 * Drives a MoveNewWindow over temporary folders and checks what a run leaves on disk, in the three
 * lists, in the messages and in the count of times the launcher was shown. A test builds a folder,
 * types its path and clicks OK through the fixture; the click returns only when the run is over,
 * so answers to the choose-name dialog and faults in the system calls are set up beforehand. Row n
 * of the three lists belongs to one new file: its name, the name it was installed under, and the
 * name its predecessor was kept under. After a run that reached the installs OK stays disabled
 * until Cancel, which clears the lists, hides the window and shows the launcher.
 */
#include "support/DialogAnswerer.h"
#include "support/FolderFixture.h"
#include "TabStops.h"
#include "windows/common/FontStandIns.h"
#include "windows/common/FormControls.h"
#include "windows/common/Messages.h"
#include "windows/movenew/ChooseNameWindow.h"
#include "windows/movenew/MoveNewWindow.h"
#include "support/AccessibleActions.h"
#include "support/FaultySystemCalls.h"
#include "support/WindowSupport.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace ombrix;
using namespace ombrix::test;

namespace {

using Rows = std::vector<std::string>;

// Gives each test its own window, launcher, folder and message record, so nothing carries over
// from one test to the next.
class MoveNewWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window gets its system calls from the fixture, which lets a test arm a fault after
        // SetUp has built the window and before the run begins.
        window = std::make_unique<MoveNewWindow>(launcher, RunMachine{.calls = faults});
        window->show();
    }
    QLineEdit* path() const { return child<QLineEdit>(window.get(), "txtPath"); }
    QPushButton* ok() const { return child<QPushButton>(window.get(), "cmdOK"); }
    QPushButton* cancel() const { return child<QPushButton>(window.get(), "cmdCancel"); }
    // Types the path and clicks OK in one go. A click on a disabled button does nothing in Qt, so
    // after a run that left OK disabled, Cancel must come before the next call.
    void run(const std::string& typed)
    {
        path()->setText(QString::fromStdString(typed));
        ok()->click();
    }
    // Copies the displayed texts from top to bottom, so the result stays as it was if a later
    // click clears the list.
    Rows rows(const char* list) const
    {
        auto* widget = child<QListWidget>(window.get(), list);
        Rows texts;
        for (int i = 0; i < widget->count(); ++i)
            texts.push_back(widget->item(i)->text().toStdString());
        return texts;
    }
    bool listsEmpty() const { return rows("lstNew").empty() && rows("lstMid").empty() && rows("lstOld").empty(); }

    LauncherStandIn launcher;
    TempDir dir;
    RecordedMessages messages;
    // Unarmed, the calls are the real ones; a test arms the faults it needs.
    FaultySystemCalls faults;
    // Declared last so that it is destroyed first, while the launcher and the system calls it was
    // built with still exist.
    std::unique_ptr<MoveNewWindow> window;
};

} // namespace

// The window's and its controls' places, captions, fonts and colours are
// checked against the MoveNew table (tests/fidelity/MoveNewTableTest.cpp),
// which alone holds those numbers; here what the table does not say.
TEST_F(MoveNewWindowTest, ControlsAsDefined)
{
    for (const char* name : {"lstNew", "lstMid", "lstOld"}) {
        SCOPED_TRACE(name);
        auto* list = child<QListWidget>(window.get(), name);
        ASSERT_NE(list, nullptr);
        // With sorting on, Qt would place each list's rows by their own text, and row n would no
        // longer mean the same file in all three lists.
        EXPECT_FALSE(list->isSortingEnabled());
    }
    EXPECT_EQ(tabStops(*window), (Rows{"txtPath", "lstNew", "lstMid", "lstOld", "cmdOK", "cmdCancel"}));
}

TEST_F(MoveNewWindowTest, AnEmptyPathChangesNothing)
{
    // The folder is never typed; it is there to show that an empty path does not fall back on some
    // other folder and install from it.
    buildFolder(dir.path(), {{"FILE.NEW", "new"}, {"FILE", "current"}});
    run("");
    EXPECT_EQ(messages.take(), (Rows{"You must enter a path"}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(ok()->isEnabled());
    EXPECT_TRUE(listsEmpty());
    EXPECT_EQ(launcher.shown, 0);
    EXPECT_EQ(describeFolder(dir.path()), describe({{"FILE.NEW", "new"}, {"FILE", "current"}}));
}

TEST_F(MoveNewWindowTest, PathsThatGiveAMessageBeforeAnyInstall)
{
    buildFolder(dir.path(), {{"only-old/", ""}, {"only-old/FILE.OLD", "previous"}, {"only-old/FILE", "current"}});
    struct Case {
        std::string typed;
        const char* message;
        bool backToLauncher;
    };
    // A single space is not taken as empty: it gets the message for a path that cannot be found.
    // Only the folder without new files sends the user back to the launcher; after the other
    // messages the window stays so that the path can be corrected.
    const Case cases[] = {
        {" ", "I cannot find the path", false},
        {dir.file("missing"), "I cannot find the path", false},
        {dir.file("missing/deeper\\"), "I cannot find the path", false},
        {dir.file("only-old"), "There are no *.New files", true},
        {dir.path() + "/a*b", "Error number 52", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The case that goes back to the launcher hides the window, so it is shown again before
        // each path.
        window->show();
        // The launcher's count runs on through the whole loop, so each case is judged by the
        // difference: 1 for only-old, 0 for the others.
        const int shownBefore = launcher.shown;
        run(c.typed);
        EXPECT_EQ(messages.take(), Rows{c.message});
        EXPECT_EQ(launcher.shown - shownBefore, c.backToLauncher ? 1 : 0);
        EXPECT_EQ(window->isVisible(), !c.backToLauncher);
        EXPECT_TRUE(ok()->isEnabled());
        EXPECT_TRUE(listsEmpty());
        // The typed text stays exactly as entered, with its final backslash or its space, even
        // when the message sends the user to the launcher.
        EXPECT_EQ(path()->text().toStdString(), c.typed);
    }
    // The existing FILE.OLD must survive: with nothing to install, no old file may be removed.
    EXPECT_EQ(describeFolder(dir.file("only-old")), describe({{"FILE.OLD", "previous"}, {"FILE", "current"}}));
}

TEST_F(MoveNewWindowTest, APathWithOrWithoutTheFinalSeparatorNamesTheSameFolder)
{
    // The backslash is accepted as a final separator as well as the slash.
    for (const char* separator : {"", "/", "\\"}) {
        SCOPED_TRACE(separator);
        // A run renames the files, so each separator needs a fresh folder; in a used one there
        // would be no FILE.NEW left.
        TempDir folder;
        buildFolder(folder.path(), {{"FILE.NEW", "new"}, {"FILE", "current"}});
        // The Cancel at the end of the previous pass hid the window.
        window->show();
        run(folder.path() + separator);
        EXPECT_TRUE(messages.take().empty());
        EXPECT_EQ(describeFolder(folder.path()), describe({{"FILE", "new"}, {"FILE.old", "current"}}));
        EXPECT_EQ(rows("lstNew"), Rows{"FILE.NEW"});
        EXPECT_EQ(rows("lstMid"), Rows{"FILE"});
        EXPECT_EQ(rows("lstOld"), Rows{"FILE.old"});
        // Clears the lists and enables OK again; without it the next click on OK would do nothing
        // and the rows of this pass would remain.
        cancel()->click();
    }
}

TEST_F(MoveNewWindowTest, ARunAsksThroughTheDialogAndKeepsItsResultsUntilCancel)
{
    // Four new files take four ways. FILE.NEW has no FILE, and the user picks that name all the
    // same. REPORT.NEW has no REPORT, and the user picks REPORT.TXT. X.NEW finds X and needs no
    // question. Z.NEW is left alone by picking its own name.
    buildFolder(dir.path(), {{"FILE.NEW", "file2"}, {"FILE.OLD", "file0"}, {"REPORT.NEW", "report2"},
                             {"REPORT.TXT", "text"}, {"report.bak", "bak"}, {"X.NEW", "x2"}, {"X", "x1"},
                             {"Z.NEW", "z2"}});
    // Must exist before the run, because the dialogs open inside the click on OK. The answers are
    // used in the order of the questions, and X takes none.
    DialogAnswerer answerer({DialogAnswerer::pick("FILE"), DialogAnswerer::pick("REPORT.TXT"),
                             DialogAnswerer::pick("Z.NEW")});
    run(dir.path());

    EXPECT_EQ(answerer.unused(), 0u);
    // The base name comes first, though no such file exists, followed by the files that share it,
    // whatever the case of their letters: report.bak is offered for REPORT.
    EXPECT_EQ(answerer.offered, (std::vector<Rows>{{"FILE", "FILE.NEW", "FILE.OLD"},
                                                   {"REPORT", "report.bak", "REPORT.NEW", "REPORT.TXT"},
                                                   {"Z", "Z.NEW"}}));
    EXPECT_EQ(answerer.selected, (Rows{"FILE", "REPORT", "Z"}));
    EXPECT_EQ(answerer.questions.at(0), "FILE does not exist, so do you wish to proceed?\n\nIf not select FILE.new."
                                        "\n\nOtherwise select the intended target.");
    EXPECT_TRUE(messages.take().empty());
    // FILE.OLD keeps file0, since there was no current FILE to take its place. REPORT.TXT goes to
    // REPORT.old, named after the new file's base name and not REPORT.TXT.old.
    EXPECT_EQ(describeFolder(dir.path()),
              describe({{"FILE", "file2"}, {"FILE.OLD", "file0"}, {"REPORT.TXT", "report2"}, {"REPORT.old", "text"},
                        {"report.bak", "bak"}, {"X", "x2"}, {"X.old", "x1"}, {"Z.NEW", "z2"}}));
    EXPECT_EQ(rows("lstNew"), (Rows{"FILE.NEW", "REPORT.NEW", "X.NEW", "Z.NEW"}));
    // The dashes hold the place of Z.NEW, which was not installed, so that the rows of the three
    // lists stay level.
    EXPECT_EQ(rows("lstMid"), (Rows{"FILE", "REPORT.TXT", "X", "----"}));
    // The first row shows the FILE.OLD that was already there, although this run did not make it.
    EXPECT_EQ(rows("lstOld"), (Rows{"FILE.OLD", "REPORT.old", "X.old", "----"}));
    // The tag holds the base name asked about last; X, which was installed without a question,
    // never gets there.
    EXPECT_EQ(window->tag(), QStringLiteral("Z"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_EQ(window->focusWidget(), cancel());
    EXPECT_EQ(launcher.shown, 0);

    cancel()->click();
    EXPECT_TRUE(listsEmpty());
    EXPECT_TRUE(ok()->isEnabled());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(launcher.shown, 1);
    // Cancel clears the lists but not the path, so the same folder can be run again.
    EXPECT_EQ(path()->text().toStdString(), dir.path());
}

TEST_F(MoveNewWindowTest, AFailureMidRunIsReportedWithoutBeepAndTheWindowStays)
{
    // A is to succeed, B to fail halfway and C never to be reached, so that the result shows the
    // state at each stage.
    buildFolder(dir.path(), {{"A.NEW", "a2"}, {"A", "a1"}, {"B.NEW", "b2"}, {"B", "b1"}, {"C.NEW", "c2"},
                             {"C", "c1"}, {"C.OLD", "c0"}});
    // B.NEW is still there when the folder is listed and goes only when its rename is due, so the
    // failure falls in the middle of the installs.
    faults.vanishBeforeRename(dir.file("B.NEW"));
    run(dir.path() + "/");

    EXPECT_EQ(messages.take(), (Rows{"Error number 53"}));
    // B is still in place beside its copy B.old, so losing B.NEW does not cost the current file.
    // C.OLD is already gone although C was never installed: old files are removed ahead of the
    // installs, not one by one with them.
    EXPECT_EQ(describeFolder(dir.path()),
              describe({{"A", "a2"}, {"A.old", "a1"}, {"B", "b1"}, {"B.old", "b1"}, {"C.NEW", "c2"}, {"C", "c1"}}));
    // The new names are all listed before the first install, so C.NEW appears although the run
    // stopped at B.
    EXPECT_EQ(rows("lstNew"), (Rows{"A.NEW", "B.NEW", "C.NEW"}));
    EXPECT_EQ(rows("lstMid"), (Rows{"A"}));
    // One row longer than the middle list: B.old was made and listed, then the rename of B.NEW
    // failed before B could be added.
    EXPECT_EQ(rows("lstOld"), (Rows{"A.old", "B.old"}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(ok()->isEnabled());
    // The focus is on the path here, whereas a completed run leaves it on Cancel.
    EXPECT_EQ(window->focusWidget(), path());
    EXPECT_EQ(launcher.shown, 0);

    cancel()->click();
    EXPECT_TRUE(listsEmpty());
    EXPECT_TRUE(ok()->isEnabled());
    EXPECT_EQ(launcher.shown, 1);
}

TEST_F(MoveNewWindowTest, ARenameOntoAnExistingNameShowsItsNumberAndLosesNothing)
{
    // FILE.old is a folder, so the current FILE cannot be kept under that name. The run must stop
    // before FILE.NEW takes the place of FILE, or the current content would be lost.
    buildFolder(dir.path(), {{"FILE.NEW", "new"}, {"FILE", "current"}, {"FILE.old/", ""}});
    run(dir.path());
    EXPECT_EQ(messages.take(), (Rows{"Error number 75"}));
    EXPECT_EQ(describeFolder(dir.path()), describe({{"FILE.NEW", "new"}, {"FILE", "current"}, {"FILE.old/", ""}}));
    EXPECT_EQ(rows("lstNew"), (Rows{"FILE.NEW"}));
    EXPECT_TRUE(rows("lstMid").empty());
    EXPECT_TRUE(rows("lstOld").empty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(ok()->isEnabled());
}

// Names are the bytes the folder gave, from the listing through the dialog to
// the rename; one that is not UTF-8 shows in Windows-1252.
TEST_F(MoveNewWindowTest, ANameThatIsNotUtf8GoesThroughTheDialogAsItsBytes)
{
    // The bytes E9 and EF are é and ï in Windows-1252, and alone they are not valid UTF-8. Caf has
    // to ask for its target, while Na finds its current file by the same bytes without a question.
    buildFolder(dir.path(), {{"Caf\xE9.new", "new"}, {"Caf\xE9.txt", "text"}, {"Na\xEFve.new", "n2"},
                             {"Na\xEFve", "n1"}});
    // The answer is given as the text on display, in UTF-8, yet the file renamed below is the one
    // with the single byte E9. Turning the displayed text straight into a file name would create a
    // second, different name.
    DialogAnswerer answerer({DialogAnswerer::pick("Caf\u00e9.txt")});
    run(dir.path());
    EXPECT_TRUE(messages.take().empty());
    EXPECT_EQ(answerer.offered, (std::vector<Rows>{{"Caf\u00e9", "Caf\u00e9.new", "Caf\u00e9.txt"}}));
    EXPECT_EQ(window->tag(), QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(describeFolder(dir.path()), describe({{"Caf\xE9.old", "text"}, {"Caf\xE9.txt", "new"},
                                                    {"Na\xEFve", "n2"}, {"Na\xEFve.old", "n1"}}));
    EXPECT_EQ(rows("lstNew"), (Rows{"Caf\u00e9.new", "Na\u00efve.new"}));
    EXPECT_EQ(rows("lstMid"), (Rows{"Caf\u00e9.txt", "Na\u00efve"}));
    EXPECT_EQ(rows("lstOld"), (Rows{"Caf\u00e9.old", "Na\u00efve.old"}));
}

TEST_F(MoveNewWindowTest, FileTxtNewWithoutFileTxtCanBeLeftUnchanged)
{
    // The base name is FILE.TXT, as only the last extension is taken off. FILE.doc shares no more
    // than the part before the first dot and is not offered.
    buildFolder(dir.path(), {{"FILE.TXT.NEW", "new"}, {"FILE.doc", "d"}});
    DialogAnswerer answerer({DialogAnswerer::pick("FILE.TXT.NEW")});
    run(dir.path());
    EXPECT_TRUE(messages.take().empty());
    EXPECT_EQ(answerer.offered, (std::vector<Rows>{{"FILE.TXT", "FILE.TXT.NEW"}}));
    EXPECT_EQ(describeFolder(dir.path()), describe({{"FILE.TXT.NEW", "new"}, {"FILE.doc", "d"}}));
    EXPECT_EQ(rows("lstMid"), Rows{"----"});
    EXPECT_EQ(rows("lstOld"), Rows{"----"});
}

// A screen reader can press buttons of a window that a modal dialog blocks;
// while the dialog is up they do nothing.
TEST_F(MoveNewWindowTest, WhileTheDialogIsUpNoOtherButtonRuns)
{
    buildFolder(dir.path(), {{"FILE.NEW", "new"}, {"X.NEW", "x2"}, {"X", "x1"}});
    // Runs inside the click on OK while the dialog is open. The answer comes last because it ends
    // the dialog, and the checks before it need the dialog still waiting.
    DialogAnswerer answerer({[&](ChooseNameWindow& dialog) {
        pressThroughAccessibility(cancel());
        // Modality holds back mouse and key input but not a click made by a call, so the window
        // itself has to ignore these. They are queued to arrive from the event loop, as a late
        // press would.
        QMetaObject::invokeMethod(cancel(), &QAbstractButton::click, Qt::QueuedConnection);
        QMetaObject::invokeMethod(ok(), &QAbstractButton::click, Qt::QueuedConnection);
        // Lets the event loop deliver the two queued clicks; without it they would arrive only
        // after the checks.
        QTest::qWait(20);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(launcher.shown, 0);
        EXPECT_EQ(rows("lstNew"), (Rows{"FILE.NEW", "X.NEW"}));
        DialogAnswerer::pick("FILE")(dialog);
    }});
    run(dir.path());
    EXPECT_EQ(answerer.unused(), 0u);
    EXPECT_TRUE(messages.take().empty());
    EXPECT_EQ(describeFolder(dir.path()), describe({{"FILE", "new"}, {"X", "x2"}, {"X.old", "x1"}}));
    EXPECT_EQ(rows("lstMid"), (Rows{"FILE", "X"}));
    // FILE had no predecessor and no old file, so its row holds dashes although FILE itself was
    // installed.
    EXPECT_EQ(rows("lstOld"), (Rows{"----", "X.old"}));
    EXPECT_EQ(launcher.shown, 0);
    // The run is over: Cancel works again, through the screen reader too.
    pressThroughAccessibility(cancel());
    EXPECT_EQ(launcher.shown, 1);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MoveNewWindowTest, AFileLeftUnchangedIsReadAsUnchanged)
{
    buildFolder(dir.path(), {{"X.NEW", "x2"}, {"X", "x1"}, {"Z.NEW", "z2"}});
    DialogAnswerer answerer({DialogAnswerer::pick("Z.NEW")});
    run(dir.path());
    // The rows still display dashes; only what is read aloud differs. The test stops here if they
    // do not, as the comparison below would then prove nothing.
    ASSERT_EQ(rows("lstMid"), (Rows{"X", "----"}));
    ASSERT_EQ(rows("lstOld"), (Rows{"X.old", "----"}));

    // What a screen reader reads for each row of a list.
    const auto spoken = [this](const char* list) {
        Rows texts;
        // Qt keeps ownership of the interface, so it is not deleted here.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(child<QListWidget>(window.get(), list));
        for (int i = 0; i < accessible->childCount(); ++i)
            texts.push_back(accessible->child(i)->text(QAccessible::Name).toStdString());
        return texts;
    };
    EXPECT_EQ(spoken("lstNew"), (Rows{"X.NEW", "Z.NEW"}));
    EXPECT_EQ(spoken("lstMid"), (Rows{"X", "unchanged"}));
    EXPECT_EQ(spoken("lstOld"), (Rows{"X.old", "unchanged"}));
}

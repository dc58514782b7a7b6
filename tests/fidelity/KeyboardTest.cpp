/*
 * Drives the program by key events alone and checks what they press, open, type or focus: access
 * keys, the Help menu's letters, the Tab order, Return, keypad Enter and Escape. Most tests follow
 * one path: start a program, open a window, make it active, attach a QSignalSpy to a button, send
 * the key, then compare the click count, the focus or the visibility. The window has to be active
 * before keys are sent or the focus is read, and the spy has to be attached before the key. Tables
 * of rows name the windows and buttons, and the tests that loop over them start a new program for
 * each case, so one key press cannot affect the next.
 */
#include "ProgramUnderTest.h"
#include "windows/common/Messages.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace ombrix::test {
namespace {

// Qt reports a focus widget only while one of the program's windows is active, and activation
// arrives through the event loop, so this waits for it. It gives false if the window is not active
// in time; callers assert on that rather than send keys that would go nowhere.
bool makeActive(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Alt and the letter press the button, once. An access key shows the button
// pressed first and clicks it a moment later.
void expectAccessKey(QWidget* window, Qt::Key letter, const char* button)
{
    SCOPED_TRACE(window->objectName().toStdString() + " " + button);
    auto* target = child<QAbstractButton>(window, button);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(makeActive(window));
    // Attached before the key is sent, since a spy counts only what is emitted after it is made.
    QSignalSpy clicked(target, &QAbstractButton::clicked);
    QTest::keyClick(window, letter, Qt::AltModifier);
    // The wait runs the event loop that delivers the late click and ends at the first one. The
    // exact count is checked afterwards, so a button clicked twice by then fails too.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicked.count() > 0; }));
    EXPECT_EQ(clicked.count(), 1);
}

struct AccessKeyRow {
    const char* option; // the tool, or nullptr for the launcher
    // Needed because Pick shows different buttons in its two modes: cmdEnter and cmdFinish with
    // optKeyboard, cmdOK with optFile.
    const char* mode;   // Pick's option button to choose first, or nullptr
    Qt::Key letter;
    const char* button;
};

const AccessKeyRow kAccessKeys[] = {
    {nullptr, nullptr, Qt::Key_K, "cmdOK"},
    {nullptr, nullptr, Qt::Key_X, "cmdExit"},
    {"optNames", nullptr, Qt::Key_K, "cmdOK"},
    {"optNames", nullptr, Qt::Key_C, "cmdCancel"},
    {"optPick", "optKeyboard", Qt::Key_E, "cmdEnter"},
    {"optPick", "optKeyboard", Qt::Key_F, "cmdFinish"},
    {"optPick", "optKeyboard", Qt::Key_C, "cmdCancel"},
    {"optPick", "optFile", Qt::Key_K, "cmdOK"},
    {"optPick", "optFile", Qt::Key_C, "cmdCancel"},
    {"optMix", nullptr, Qt::Key_K, "cmdOK"},
    {"optMix", nullptr, Qt::Key_C, "cmdCancel"},
    {"optMovenew", nullptr, Qt::Key_K, "cmdOK"},
    {"optMovenew", nullptr, Qt::Key_C, "cmdCancel"},
    {"optTwoCol", nullptr, Qt::Key_K, "cmdOK"},
    {"optTwoCol", nullptr, Qt::Key_C, "cmdCancel"},
};

TEST(Keyboard, EveryAccessKeyOfTheLauncherAndTheToolsPressesItsButton)
{
    // Made before the loop, so it outlives every program that has its path in a text box.
    const TempDir empty;
    for (const AccessKeyRow& row : kAccessKeys) {
        SCOPED_TRACE(std::string(row.option ? row.option : "launcher") + " " + (row.mode ? row.mode : "") + " " +
                     row.button);
        // A pressed button may close its window or run the tool, so each row begins with a fresh
        // program.
        ProgramUnderTest program;
        QWidget* window = &program.launcher();
        // Exit's own test ends the program; here only its access key counts.
        QObject::disconnect(child<QAbstractButton>(window, "cmdExit"), &QAbstractButton::clicked, window, nullptr);
        if (row.option) {
            window = program.openTool(row.option);
            if (row.mode)
                child<QRadioButton>(window, row.mode)->click();
            // MoveNew's OK works on a folder: give it one of its own.
            if (auto* path = child<QLineEdit>(window, "txtPath"))
                path->setText(QString::fromStdString(empty.path()));
        }
        expectAccessKey(window, row.letter, row.button);
    }
}

// The access key of a hidden or disabled button does nothing: the letter
// reaches neither the button nor the focused text box.
TEST(Keyboard, AnAccessKeyDoesNothingWhileItsButtonIsHiddenOrDisabled)
{
    struct Row {
        const char* option;
        const char* mode;
        Qt::Key letter;
        const char* button;
        // The text box that holds the focus, to show that the letter does not end up as text in
        // it.
        const char* box;
        // Disables the button first.
        bool disable;
    };
    // The first three rows rely on the mode to hide the button, as cmdOK is hidden with
    // optKeyboard. The last four have a button that is shown, and the test disables it.
    const Row rows[] = {
        {"optPick", "optKeyboard", Qt::Key_K, "cmdOK", "txtNumbers", false},
        {"optPick", "optFile", Qt::Key_E, "cmdEnter", "txtNumbers", false},
        {"optPick", "optFile", Qt::Key_F, "cmdFinish", "txtNumbers", false},
        {"optPick", "optKeyboard", Qt::Key_C, "cmdCancel", "txtNumbers", true},
        {"optPick", "optKeyboard", Qt::Key_E, "cmdEnter", "txtPathname", true},
        {"optMovenew", nullptr, Qt::Key_K, "cmdOK", "txtPath", true},
        {"optNames", nullptr, Qt::Key_K, "cmdOK", "txtPathname", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.option) + " " + (row.mode ? row.mode : "") + " " + row.button);
        ProgramUnderTest program;
        QWidget* window = program.openTool(row.option);
        if (row.mode)
            child<QRadioButton>(window, row.mode)->click();
        auto* button = child<QAbstractButton>(window, row.button);
        auto* box = child<QLineEdit>(window, row.box);
        ASSERT_TRUE(button && box);
        if (row.disable)
            button->setEnabled(false);
        ASSERT_TRUE(makeActive(window));
        box->setFocus();
        const QString text = box->text();
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::keyClick(box, row.letter, Qt::AltModifier);
        // Sent with Shift as well, because the capital letter must not get into the box either.
        QTest::keyClick(box, row.letter, Qt::AltModifier | Qt::ShiftModifier);
        // An access key's click comes with a delay, so the event loop runs for a moment before the
        // count is read. Without the wait a click still on its way would go unnoticed and zero
        // would prove nothing.
        QTest::qWait(20);
        EXPECT_EQ(box->text(), text);
        EXPECT_EQ(clicked.count(), 0);
        // The letter alone is typed as ever.
        QTest::keyClick(box, row.letter);
        // A Qt key code for a letter is its capital, while a key sent without Shift types the
        // small one: Key_K gives "K", lowered to "k", so a box that held "" must now hold "k".
        // This also proves that the box had the focus and took keys all along.
        EXPECT_EQ(box->text(), text + QString(QChar(row.letter)).toLower());
    }
}

TEST(Keyboard, CancelOfEveryHelpWindowHasAltC)
{
    for (const ToolSpec& tool : toolList()) {
        SCOPED_TRACE(tool.command);
        ProgramUnderTest program;
        HelpWindow* help = program.openHelp(tool);
        expectAccessKey(help, Qt::Key_C, "cmdCancel");
        // expectAccessKey returns only after the click has arrived or its wait has run out, so the
        // window can be checked without another wait.
        EXPECT_FALSE(help->isVisible());
    }
}

TEST(Keyboard, ChooseTargetDialogOkHasAltK)
{
    ProgramUnderTest program;
    EXPECT_TRUE(program.withChooseTargetDialog([](ProgramWindow* dialog) {
        // The click closes the dialog, so this has to be the last key sent to it.
        expectAccessKey(dialog, Qt::Key_K, "cmdOK");
        EXPECT_FALSE(dialog->isVisible()) << "the pick is confirmed";
    }));
}

// Alt+H opens the Help menu; gives the menu shown.
QMenu* openHelpMenu(ProgramUnderTest& program)
{
    // The ASSERT_ macros return without a value and cannot be used in a function that returns a
    // menu. Failures are therefore only recorded here, the wait below guards against a null menu,
    // and callers assert on the result themselves.
    EXPECT_TRUE(makeActive(&program.launcher()));
    QTest::keyClick(&program.launcher(), Qt::Key_H, Qt::AltModifier);
    auto* menu = program.launcher().findChild<QMenu*>(QStringLiteral("mnuHelp"));
    EXPECT_NE(menu, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu && menu->isVisible(); })) << "Alt+H opens the Help menu";
    return menu;
}

TEST(Keyboard, HelpMenuLettersOpenTheirHelpWindows)
{
    // Only letters that belong to a single entry stand here; the entries for Names and MoveNew
    // share N and are tested on their own below.
    const std::tuple<Qt::Key, const char*> letters[] = {
        {Qt::Key_P, "frmPickHelp"}, {Qt::Key_M, "frmMixHelp"}, {Qt::Key_T, "frmTwoColHelp"}};
    for (const auto& [letter, name] : letters) {
        SCOPED_TRACE(name);
        ProgramUnderTest program;
        QMenu* menu = openHelpMenu(program);
        ASSERT_NE(menu, nullptr);
        // Sent to the menu, not to the launcher, and without Alt: an open menu takes the bare
        // letter.
        QTest::keyClick(menu, letter);
        HelpWindow* help = program.launcher().helpWindow(QString::fromLatin1(name));
        EXPECT_TRUE(QTest::qWaitFor([&] { return help->isVisible(); }));
        EXPECT_FALSE(menu->isVisible());
    }
}

// "&Names" and "Move&new" share their letter: the menu opens on its first
// entry, N moves to the next entry with that letter and Enter opens the one
// it stands on.
TEST(Keyboard, HelpMenuLetterNStepsBetweenNamesAndMovenew)
{
    // The menu starts on mnuNames. One press of N moves to mnuMovenew, so Return opens
    // frmMoveNewHelp; a second press wraps round to mnuNames, so Return opens frmNamesHelp.
    for (int presses : {1, 2}) {
        SCOPED_TRACE(presses);
        ProgramUnderTest program;
        QMenu* menu = openHelpMenu(program);
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->activeAction(), nullptr);
        EXPECT_EQ(menu->activeAction()->objectName(), QStringLiteral("mnuNames"));
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(menu, Qt::Key_N);
        const char* expected = presses == 1 ? "mnuMovenew" : "mnuNames";
        ASSERT_NE(menu->activeAction(), nullptr);
        EXPECT_EQ(menu->activeAction()->objectName(), QString::fromLatin1(expected));
        EXPECT_TRUE(menu->isVisible()) << "a shared letter opens nothing by itself";
        QTest::keyClick(menu, Qt::Key_Return);
        const char* shown = presses == 1 ? "frmMoveNewHelp" : "frmNamesHelp";
        HelpWindow* help = program.launcher().helpWindow(QString::fromLatin1(shown));
        EXPECT_TRUE(QTest::qWaitFor([&] { return help->isVisible(); }));
    }
}

// The control that has the focus once the window is active.
QString focusIn(QWidget* window)
{
    EXPECT_TRUE(makeActive(window));
    // Asked only after activation, as it is null while no window of the program is active. The
    // empty name returned then matches no control, so the caller's comparison fails.
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// The names of the controls that Tab reaches from the focus, in order, until
// the focus comes back to where it started.
QStringList tabCycle(QWidget* window)
{
    // Begins at the control that has the focus, so a caller must activate the window and set the
    // focus first. With no focus at all the list is empty.
    QStringList visited;
    QWidget* start = QApplication::focusWidget();
    if (!start)
        return visited;
    visited << start->objectName();
    // The limit ends the loop if Tab never comes back to the start, for example when it circles
    // among other controls. The names repeated in the list then make the comparison fail instead
    // of the test hanging.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        // The starting control is not listed a second time, and a focus that is lost or goes to
        // another window ends the round. The next key press therefore has a widget to go to.
        if (!now || now == start || now->window() != window)
            break;
        visited << now->objectName();
    }
    return visited;
}

TEST(Keyboard, MoveNewTabOrderStartsInThePathBox)
{
    ProgramUnderTest program;
    ProgramWindow* movenew = program.openTool("optMovenew");
    EXPECT_EQ(focusIn(movenew), QStringLiteral("txtPath"));
    // Relies on focusIn above having activated the window and on the focus still being in txtPath.
    // The extra parentheses keep the commas within the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(tabCycle(movenew), (QStringList{"txtPath", "lstNew", "lstMid", "lstOld", "cmdOK", "cmdCancel"}));
}

TEST(Keyboard, ChooseTargetTabOrderStartsInTheList)
{
    ProgramUnderTest program;
    EXPECT_TRUE(program.withChooseTargetDialog([](ProgramWindow* dialog) {
        EXPECT_EQ(focusIn(dialog), QStringLiteral("lstChoice"));
        EXPECT_EQ(tabCycle(dialog), (QStringList{"lstChoice", "cmdOK"}));
    }));
}

TEST(Keyboard, ChooseTargetEnterDoesNotConfirm)
{
    ProgramUnderTest program;
    EXPECT_TRUE(program.withChooseTargetDialog([](ProgramWindow* dialog) {
        ASSERT_TRUE(makeActive(dialog));
        // Tried from the list and from the button itself, since a focused button is where Return
        // would be most likely to press it.
        for (const char* focus : {"lstChoice", "cmdOK"}) {
            child<QWidget>(dialog, focus)->setFocus();
            auto* ok = child<QAbstractButton>(dialog, "cmdOK");
            QSignalSpy clicked(ok, &QAbstractButton::clicked);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
            EXPECT_EQ(clicked.count(), 0) << focus;
            // A click that is shown first and sent later would not be in the count yet, but the
            // button would already be down.
            EXPECT_FALSE(ok->isDown()) << "no click is on its way";
            EXPECT_TRUE(dialog->isVisible()) << focus;
        }
    }));
}

// Tab reaches, in the order given, the controls that can take the focus: the
// shown and enabled ones, and of the two option buttons the one chosen.
TEST(Keyboard, PickStartsInThePathBoxAndTabsInItsOrder)
{
    ProgramUnderTest program;
    ProgramWindow* pick = program.openTool("optPick");
    EXPECT_EQ(focusIn(pick), QStringLiteral("txtPathname"));
    EXPECT_EQ(tabCycle(pick),
              (QStringList{"txtPathname", "lstPicked", "optKeyboard", "txtNumbers", "cmdFinish", "cmdCancel",
                           "cmdEnter"}));

    // With optFile chosen, cmdOK takes the place of cmdFinish and cmdEnter. The focus is put back
    // into the path box because tabCycle lists from wherever the focus stands.
    child<QRadioButton>(pick, "optFile")->click();
    child<QWidget>(pick, "txtPathname")->setFocus();
    EXPECT_EQ(tabCycle(pick), (QStringList{"txtPathname", "lstPicked", "optFile", "txtNumbers", "cmdOK", "cmdCancel"}));
}

TEST(Keyboard, BacktabIntoTheOptionButtonsStopsAtTheChosenOne)
{
    ProgramUnderTest program;
    ProgramWindow* pick = program.openTool("optPick");
    ASSERT_TRUE(makeActive(pick));
    child<QWidget>(pick, "txtNumbers")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("optKeyboard"));
    // The second step shows that the pair is a single stop: were optFile one as well, the focus
    // would land there or have stopped there before, and not reach lstPicked in two steps.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("lstPicked"));
}

} // namespace
} // namespace ombrix::test

namespace ombrix::test {
namespace {

// The window of a row: the launcher, or a tool opened from it in a mode.
QWidget* openWindow(ProgramUnderTest& program, const char* option, const char* mode, const TempDir& folder)
{
    QWidget* window = &program.launcher();
    // Removes only the connections from Exit's click to the launcher. A spy attached later has its
    // own connection and still counts the click, but the click no longer ends the program.
    QObject::disconnect(child<QAbstractButton>(window, "cmdExit"), &QAbstractButton::clicked, window, nullptr);
    if (!option)
        return window;
    window = program.openTool(option);
    if (mode)
        child<QRadioButton>(window, mode)->click();
    // A window without this box gives null and is left as it is. The folder belongs to the caller
    // and must outlive the use of the window.
    if (auto* path = child<QLineEdit>(window, "txtPath"))
        path->setText(QString::fromStdString(folder.path()));
    return window;
}

struct FocusedButtonRow {
    const char* option; // nullptr: the launcher
    const char* mode;
    const char* button;
};

const FocusedButtonRow kFocusedButtons[] = {
    {nullptr, nullptr, "cmdOK"},          {nullptr, nullptr, "cmdExit"},
    {"optNames", nullptr, "cmdOK"},       {"optNames", nullptr, "cmdCancel"},
    {"optPick", "optKeyboard", "cmdEnter"}, {"optPick", "optKeyboard", "cmdFinish"},
    {"optPick", "optKeyboard", "cmdCancel"}, {"optPick", "optFile", "cmdOK"},
    {"optMix", nullptr, "cmdOK"},         {"optMix", nullptr, "cmdCancel"},
    {"optMovenew", nullptr, "cmdOK"},     {"optMovenew", nullptr, "cmdCancel"},
    {"optTwoCol", nullptr, "cmdOK"},      {"optTwoCol", nullptr, "cmdCancel"},
};

} // namespace

TEST(Keyboard, ReturnAndKeypadEnterPressTheFocusedButton)
{
    const TempDir empty;
    for (const FocusedButtonRow& row : kFocusedButtons) {
        for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::KeypadModifier}) {
            // Qt tells the two keys apart by code and modifier: Key_Return comes without one,
            // Key_Enter with KeypadModifier. Sending the matching pair imitates the real keyboard.
            const Qt::Key key = modifiers == Qt::NoModifier ? Qt::Key_Return : Qt::Key_Enter;
            SCOPED_TRACE(std::string(row.option ? row.option : "launcher") + " " + row.button +
                         (key == Qt::Key_Return ? " Return" : " keypad Enter"));
            ProgramUnderTest program;
            QWidget* window = openWindow(program, row.option, row.mode, empty);
            auto* button = child<QAbstractButton>(window, row.button);
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(makeActive(window));
            button->setFocus();
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            QTest::keyClick(button, key, modifiers);
            // Read straight after the key with no wait: unlike an access key, Return has to click
            // the focused button at once.
            EXPECT_EQ(clicked.count(), 1);
        }
    }
    // A help window's Cancel.
    for (const ToolSpec& tool : toolList()) {
        SCOPED_TRACE(tool.command);
        ProgramUnderTest program;
        HelpWindow* help = program.openHelp(tool);
        ASSERT_TRUE(makeActive(help));
        auto* cancel = child<QAbstractButton>(help, "cmdCancel");
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Return);
        EXPECT_FALSE(help->isVisible());
    }
}

TEST(Keyboard, ReturnOnAFocusedOkOpensTheToolOrRunsItOnce)
{
    ProgramUnderTest program;
    auto* ok = child<QAbstractButton>(&program.launcher(), "cmdOK");
    ASSERT_TRUE(makeActive(&program.launcher()));
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    // No option is chosen beforehand, so this also fixes Pick as the tool that the launcher's OK
    // opens at the start.
    ProgramWindow* pick = program.launcher().toolWindow(QStringLiteral("optPick"));
    EXPECT_TRUE(pick->isVisible());
    EXPECT_FALSE(program.launcher().isVisible());

    // A blank path: one check message, however often Return reaches OK
    // while it is shown.
    program.launcher().showLauncher();
    ProgramWindow* names = program.openTool("optNames");
    child<QLineEdit>(names, "txtPathname")->setText(QStringLiteral("  "));
    auto* namesOk = child<QAbstractButton>(names, "cmdOK");
    ASSERT_TRUE(makeActive(names));
    namesOk->setFocus();
    int shown = 0;
    // Runs while the first message is being handled and sends Return to OK again from within. The
    // counter lets only the first message do so; otherwise a second message would send a third
    // Return, and so on without end.
    Messages::onRecordedMessage([&](const std::string&) {
        if (++shown == 1)
            QTest::keyClick(namesOk, Qt::Key_Return);
    });
    QTest::keyClick(namesOk, Qt::Key_Return);
    // The callback refers to local variables of this test, so it must be taken away before they go
    // out of scope.
    Messages::onRecordedMessage(nullptr);
    // Two Returns were sent, yet a single message may have been recorded.
    EXPECT_EQ(program.messages.take(), std::vector<std::string>{"Pathname required"});
}

TEST(Keyboard, ReturnInPicksNumbersBoxPressesEnterWhenItCanBePressed)
{
    const TempDir folder;
    // Two entries, so that the numbers 2 and 1 typed below each add one to the list.
    writeFile(folder.file("items.txt"), "# Aaa bbb/\r\na\r\n# Ccc ddd/\r\nc\r\n");
    ProgramUnderTest program;
    ProgramWindow* pick = program.openTool("optPick");
    child<QLineEdit>(pick, "txtPathname")->setText(QString::fromStdString(folder.file("items.txt")));
    auto* numbers = child<QLineEdit>(pick, "txtNumbers");
    auto* enter = child<QAbstractButton>(pick, "cmdEnter");
    auto* list = child<QListWidget>(pick, "lstPicked");
    ASSERT_TRUE(makeActive(pick));
    numbers->setFocus();
    QSignalSpy entered(enter, &QAbstractButton::clicked);
    QTest::keyClicks(numbers, "2");
    QTest::keyClick(numbers, Qt::Key_Return);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(list->count(), 1);
    // The box has to be empty again, or the next number typed would join the last: "2" followed by
    // "1" would read as 21.
    EXPECT_TRUE(numbers->text().isEmpty());
    QTest::keyClicks(numbers, "1");
    QTest::keyClick(numbers, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(entered.count(), 2);
    EXPECT_EQ(list->count(), 2);

    // After Finish, Enter cannot be pressed: Return does nothing.
    child<QAbstractButton>(pick, "cmdFinish")->click();
    // Drops the messages recorded so far, so that the check at the end covers only what the later
    // Returns cause.
    program.messages.take();
    // The case depends on this state: with Enter still enabled, an unchanged count would mean
    // something else.
    ASSERT_FALSE(enter->isEnabled());
    QTest::keyClicks(numbers, "1");
    QTest::keyClick(numbers, Qt::Key_Return);
    EXPECT_EQ(entered.count(), 2);

    // In file mode the box holds a path and Enter is hidden.
    child<QAbstractButton>(pick, "cmdCancel")->click();
    pick = program.openTool("optPick");
    child<QRadioButton>(pick, "optFile")->click();
    // The box and the spy are still those of the first opening. This part holds only as long as
    // the launcher shows the same Pick window again rather than building a new one.
    numbers->setFocus();
    QTest::keyClick(numbers, Qt::Key_Return);
    EXPECT_EQ(entered.count(), 2);
    EXPECT_TRUE(program.messages.take().empty());
}

TEST(Keyboard, EscapePressesCancelInToolsAndClosesAHelpWindow)
{
    const TempDir empty;
    for (const char* option : {"optNames", "optPick", "optMix", "optMovenew", "optTwoCol"}) {
        SCOPED_TRACE(option);
        ProgramUnderTest program;
        QWidget* window = openWindow(program, option, nullptr, empty);
        ASSERT_TRUE(makeActive(window));
        auto* cancel = child<QAbstractButton>(window, "cmdCancel");
        QSignalSpy cancelled(cancel, &QAbstractButton::clicked);
        // From a text box as from anywhere in the window.
        window->findChild<QLineEdit*>()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(cancelled.count(), 1);
        EXPECT_FALSE(window->isVisible());
        // Cancel has to lead back to the launcher, not just hide the tool.
        EXPECT_TRUE(program.launcher().isVisible());
    }
    for (const ToolSpec& tool : toolList()) {
        SCOPED_TRACE(tool.command);
        ProgramUnderTest program;
        HelpWindow* help = program.openHelp(tool);
        ASSERT_TRUE(makeActive(help));
        QTest::keyClick(help, Qt::Key_Escape);
        EXPECT_FALSE(help->isVisible());
        // A closed help window must not keep the lines it has drawn.
        EXPECT_TRUE(help->drawnLines().isEmpty());
    }
}

TEST(Keyboard, EscapeDoesNothingWhereNoCancelCanBePressed)
{
    // The launcher has none.
    {
        ProgramUnderTest program;
        ASSERT_TRUE(makeActive(&program.launcher()));
        QTest::keyClick(&program.launcher(), Qt::Key_Escape);
        EXPECT_TRUE(program.launcher().isVisible());
        // Escape must not open a tool from the launcher either.
        for (const char* option : {"optNames", "optPick", "optMix", "optMovenew", "optTwoCol"})
            EXPECT_FALSE(program.launcher().toolWindow(QString::fromLatin1(option))->isVisible());
    }
    // Pick's Cancel is disabled while a keyboard selection is open.
    {
        // Declared before the program, so it is destroyed after it and the file stays in place
        // while Pick may be using it.
        const TempDir folder;
        writeFile(folder.file("items.txt"), "# Aaa bbb/\r\na\r\n");
        ProgramUnderTest program;
        ProgramWindow* pick = program.openTool("optPick");
        child<QLineEdit>(pick, "txtPathname")->setText(QString::fromStdString(folder.file("items.txt")));
        // Pressing Enter with nothing typed is enough to open the selection, which disables Cancel
        // until Finish is pressed.
        child<QAbstractButton>(pick, "cmdEnter")->click();
        ASSERT_FALSE(child<QAbstractButton>(pick, "cmdCancel")->isEnabled());
        ASSERT_TRUE(makeActive(pick));
        QTest::keyClick(pick, Qt::Key_Escape);
        EXPECT_TRUE(pick->isVisible());
        child<QAbstractButton>(pick, "cmdFinish")->click();
    }
    // The dialog has no Cancel: Escape leaves it up.
    ProgramUnderTest program;
    EXPECT_TRUE(program.withChooseTargetDialog([](ProgramWindow* dialog) {
        ASSERT_TRUE(makeActive(dialog));
        // Goes to the control that has the focus, so the key takes the same way through the dialog
        // as one typed by a user.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible());
    }));
}

} // namespace ombrix::test

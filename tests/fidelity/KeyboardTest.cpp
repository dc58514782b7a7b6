#include "ProgramUnderTest.h"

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
    QSignalSpy clicked(target, &QAbstractButton::clicked);
    QTest::keyClick(window, letter, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicked.count() > 0; }));
    EXPECT_EQ(clicked.count(), 1);
}

struct AccessKeyRow {
    const char* option; // the tool, or nullptr for the launcher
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
    const TempDir empty;
    for (const AccessKeyRow& row : kAccessKeys) {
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
        const char* box;
        // Disables the button first.
        bool disable;
    };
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
        QTest::keyClick(box, row.letter, Qt::AltModifier | Qt::ShiftModifier);
        QTest::qWait(20);
        EXPECT_EQ(box->text(), text);
        EXPECT_EQ(clicked.count(), 0);
        // The letter alone is typed as ever.
        QTest::keyClick(box, row.letter);
        EXPECT_EQ(box->text(), text + QString(QChar(row.letter)).toLower());
    }
}

TEST(Keyboard, CancelOfEveryHelpWindowHasAltC)
{
    for (const ToolSpec& tool : toolList()) {
        ProgramUnderTest program;
        HelpWindow* help = program.openHelp(tool);
        expectAccessKey(help, Qt::Key_C, "cmdCancel");
        EXPECT_FALSE(help->isVisible()) << tool.command;
    }
}

TEST(Keyboard, ChooseTargetDialogOkHasAltK)
{
    ProgramUnderTest program;
    EXPECT_TRUE(program.withChooseTargetDialog([](ProgramWindow* dialog) {
        expectAccessKey(dialog, Qt::Key_K, "cmdOK");
        EXPECT_FALSE(dialog->isVisible()) << "the pick is confirmed";
    }));
}

// Alt+H opens the Help menu; gives the menu shown.
QMenu* openHelpMenu(ProgramUnderTest& program)
{
    EXPECT_TRUE(makeActive(&program.launcher()));
    QTest::keyClick(&program.launcher(), Qt::Key_H, Qt::AltModifier);
    auto* menu = program.launcher().findChild<QMenu*>(QStringLiteral("mnuHelp"));
    EXPECT_NE(menu, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu && menu->isVisible(); })) << "Alt+H opens the Help menu";
    return menu;
}

TEST(Keyboard, HelpMenuLettersOpenTheirHelpWindows)
{
    const std::tuple<Qt::Key, const char*> letters[] = {
        {Qt::Key_P, "frmPickHelp"}, {Qt::Key_M, "frmMixHelp"}, {Qt::Key_T, "frmTwoColHelp"}};
    for (const auto& [letter, name] : letters) {
        SCOPED_TRACE(name);
        ProgramUnderTest program;
        QMenu* menu = openHelpMenu(program);
        ASSERT_NE(menu, nullptr);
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
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// The names of the controls that Tab reaches from the focus, in order, until
// the focus comes back to where it started.
QStringList tabCycle(QWidget* window)
{
    QStringList visited;
    QWidget* start = QApplication::focusWidget();
    if (!start)
        return visited;
    visited << start->objectName();
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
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
        for (const char* focus : {"lstChoice", "cmdOK"}) {
            child<QWidget>(dialog, focus)->setFocus();
            auto* ok = child<QAbstractButton>(dialog, "cmdOK");
            QSignalSpy clicked(ok, &QAbstractButton::clicked);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
            EXPECT_EQ(clicked.count(), 0) << focus;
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
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("lstPicked"));
}

} // namespace
} // namespace ombrix::test

/*
 * Drives the launcher as a user would, finding widgets and menu actions by object name and
 * clicking or triggering them, then checks which windows are visible. Each test makes its own
 * LauncherWindow on the stack, so no selection carries over from one test to the next. Tool
 * windows are looked up by the name of their option button and help windows by their own name;
 * asking twice must give the same window. The checks also cover how the options are drawn, where
 * the focus starts and how an opened file reaches the tools.
 */
#include "windows/launcher/LauncherWindow.h"
#include "core/tools/ToolList.h"
#include "windows/help/HelpWindow.h"
#include "support/WindowSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

using namespace ombrix;
using namespace ombrix::test;

namespace {

// findChild gives null for an unknown name and the callers trigger the result directly, so the
// name has to be that of an existing action.
QAction* helpEntry(LauncherWindow& launcher, const char* name)
{
    return launcher.findChild<QAction*>(QString::fromLatin1(name));
}

// click() runs the connected slots before it returns, so the callers can check the windows on the
// next line.
void pressOK(LauncherWindow& launcher) { child<QPushButton>(&launcher, "cmdOK")->click(); }

// The size of the circle an option button draws: the box around the pixels,
// left of its caption, that are not its white background.
QSize drawnCircle(QRadioButton* option)
{
    const QImage image = option->grab().toImage();
    QStyleOptionButton style;
    style.initFrom(option);
    style.text = option->text();
    // Left of the caption and of the focus frame round it.
    const int captionLeft =
        std::min(option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option).left(),
                 option->style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &style, option).left());
    // A default QRect is null, and uniting it with a pixel gives just that pixel. Dark pixels at
    // (3, 4) and (12, 13) thus make a 10 by 10 box; with none the size stays 0 by 0.
    QRect box;
    // The grabbed image is in device pixels but the style's rectangles are in logical ones. With a
    // ratio of 2, a caption starting at 20 means that columns 0 to 39 are searched. The size
    // returned is in device pixels too.
    const qreal scale = image.devicePixelRatio();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < std::min<int>(image.width(), captionLeft * scale); ++x)
            if (qGray(image.pixel(x, y)) < 240)
                box |= QRect(x, y, 1, 1);
    return box.size();
}

} // namespace

TEST(LauncherWindow, StartsWithPickSelectedAndOKOpensIt)
{
    LauncherWindow launcher;
    launcher.show();
    EXPECT_TRUE(child<QRadioButton>(&launcher, "optPick")->isChecked());
    pressOK(launcher);
    ProgramWindow* pick = launcher.toolWindow(QStringLiteral("optPick"));
    EXPECT_EQ(pick->objectName(), QStringLiteral("frmPick"));
    EXPECT_TRUE(pick->isVisible());
    EXPECT_FALSE(launcher.isVisible());
}

// Names' box is lower than its neighbours'; its circle is not smaller.
TEST(LauncherWindow, EveryOptionDrawsTheSameCircle)
{
    LauncherWindow launcher;
    launcher.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&launcher));
    const QSize pick = drawnCircle(child<QRadioButton>(&launcher, "optPick"));
    // Without a minimum, options that drew nothing at all would each measure 0 by 0 and pass as
    // equal.
    EXPECT_GE(pick.height(), 10);
    for (const ToolSpec& tool : toolList()) {
        if (tool.command == "pick")
            continue;
        SCOPED_TRACE(tool.command);
        const QByteArray name = tool.optionButton.objectName.toLatin1();
        EXPECT_EQ(drawnCircle(child<QRadioButton>(&launcher, name.constData())), pick);
    }
}

// Space on the focused option selects it: the focus starts on the one
// selected, so Space keeps Pick.
TEST(LauncherWindow, FirstFocusIsOnTheSelectedOption)
{
    LauncherWindow launcher;
    launcher.show();
    launcher.activateWindow();
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // test stops here rather than send a key to a null widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&launcher));
    auto* pick = child<QRadioButton>(&launcher, "optPick");
    EXPECT_EQ(QApplication::focusWidget(), pick);
    // The key goes to whichever widget has the focus, not to the Pick button by name, so a wrong
    // first focus would show in the selection as well.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(pick->isChecked());
}

TEST(LauncherWindow, EachOptionOpensItsToolAndCancelComesBackWithTheSelectionKept)
{
    LauncherWindow launcher;
    launcher.show();
    const std::pair<const char*, const char*> tools[] = {
        {"optNames", "frmNames"}, {"optPick", "frmPick"}, {"optMix", "frmMix"},
        {"optMovenew", "frmMoveNew"}, {"optTwoCol", "frmTwoCol"},
    };
    for (const auto& [option, window] : tools) {
        SCOPED_TRACE(option);
        child<QRadioButton>(&launcher, option)->click();
        pressOK(launcher);
        ProgramWindow* tool = launcher.toolWindow(QString::fromLatin1(option));
        EXPECT_EQ(tool->objectName(), QString::fromLatin1(window));
        ASSERT_TRUE(tool->isVisible());
        EXPECT_FALSE(launcher.isVisible());
        // Uses the tool window's own button, so the way back through the navigator is tested along
        // with the launcher.
        child<QPushButton>(tool, "cmdCancel")->click();
        EXPECT_TRUE(launcher.isVisible());
        EXPECT_FALSE(tool->isVisible());
        EXPECT_TRUE(child<QRadioButton>(&launcher, option)->isChecked());
        // The same window, never a second one.
        pressOK(launcher);
        EXPECT_EQ(launcher.toolWindow(QString::fromLatin1(option)), tool);
        // Leaves the launcher visible again for the next option in the table.
        child<QPushButton>(tool, "cmdCancel")->click();
    }
}

TEST(LauncherWindow, HelpMenuShowsEachHelpWindowOnce)
{
    LauncherWindow launcher;
    launcher.show();
    auto* menu = launcher.findChild<QMenu*>(QStringLiteral("mnuHelp"));
    ASSERT_NE(menu, nullptr);
    QStringList captions;
    // Separators are written as "-" so that their place in the menu is compared along with the
    // captions.
    for (QAction* action : menu->actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(captions, (QStringList{"&Names", "&Pick", "&Mix", "Move&new", "-", "&TwoCol"}));

    const std::pair<const char*, const char*> entries[] = {
        {"mnuNames", "frmNamesHelp"}, {"mnuPick", "frmPickHelp"}, {"mnuMix", "frmMixHelp"},
        {"mnuMovenew", "frmMoveNewHelp"}, {"mnuTwoCol", "frmTwoColHelp"},
    };
    for (const auto& [entry, window] : entries) {
        SCOPED_TRACE(entry);
        helpEntry(launcher, entry)->trigger();
        HelpWindow* help = launcher.helpWindow(QString::fromLatin1(window));
        ASSERT_TRUE(help->isVisible());
        EXPECT_TRUE(launcher.isVisible());
        // A second trigger while the help window is still open must find that window, not make
        // another.
        helpEntry(launcher, entry)->trigger();
        EXPECT_EQ(launcher.helpWindow(QString::fromLatin1(window)), help);
    }
    int helpWindows = 0;
    // Counts over the whole application, so a duplicate that helpWindow() does not return would
    // still be found. Five entries triggered twice must leave five windows.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<HelpWindow*>(top))
            ++helpWindows;
    EXPECT_EQ(helpWindows, 5);
}

TEST(LauncherWindow, ExitEndsWithHelpWindowsOpen)
{
    LauncherWindow launcher;
    launcher.show();
    helpEntry(launcher, "mnuNames")->trigger();
    // QPointer becomes null when its object is destroyed, so the check after Exit tells a deleted
    // help window from one that is merely hidden.
    QPointer<HelpWindow> help = launcher.helpWindow(QStringLiteral("frmNamesHelp"));
    ASSERT_TRUE(help->isVisible());
    child<QPushButton>(&launcher, "cmdExit")->click();
    EXPECT_TRUE(help.isNull());
    EXPECT_FALSE(launcher.isVisible());
}

// "Open with" from a file manager, a relative path as a shell gives it too.
TEST(LauncherWindow, OpeningAFileFillsEveryToolsInputAndMoveNewsFolder)
{
    TempDir dir;
    writeFile(dir.file("Items.txt"), "# Aaa bbb/\r\n");
    const QString folder = QString::fromStdString(dir.path());
    const QString file = folder + QStringLiteral("/Items.txt");
    const QString before = QDir::currentPath();
    // The relative name can be resolved only while this folder is current. It is changed back
    // straight after openFile, so a path resolved any later would point elsewhere and fail the
    // comparisons below.
    ASSERT_TRUE(QDir::setCurrent(folder));
    LauncherWindow launcher;
    launcher.openFile(QStringLiteral("Items.txt"));
    QDir::setCurrent(before);

    const std::pair<const char*, const char*> boxes[] = {
        {"optNames", "txtPathname"}, {"optPick", "txtPathname"}, {"optMix", "txtRecip"}, {"optTwoCol", "txtPathname"},
    };
    for (const auto& [option, box] : boxes) {
        SCOPED_TRACE(option);
        EXPECT_EQ(child<QLineEdit>(launcher.toolWindow(QString::fromLatin1(option)), box)->text(), file);
    }
    // Movenew's box takes the folder that holds the file, where the other tools take the file's
    // full path.
    EXPECT_EQ(child<QLineEdit>(launcher.toolWindow(QStringLiteral("optMovenew")), "txtPath")->text(), folder);
    // Nothing else changes: the donor keeps its initial text, no tool is shown.
    EXPECT_EQ(child<QLineEdit>(launcher.toolWindow(QStringLiteral("optMix")), "txtDonor")->text(),
              QStringLiteral("C:\\"));
    // Filling the boxes must not bring up a window, so each tool in the list is checked, including
    // those whose text was compared above.
    for (const ToolSpec& tool : toolList()) {
        SCOPED_TRACE(tool.command);
        EXPECT_FALSE(launcher.toolWindow(tool.optionButton.objectName)->isVisible());
    }
}

/*
 * Works the launcher through its widgets, found by object name, and hands back the tool or help
 * window that comes up. Each opener waits until that window is exposed, so callers can send it
 * keys and clicks at once. The ToolSpec overloads only take the names from the tool's entry and
 * pass them on.
 */
#include "ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace ombrix::test {

ProgramUnderTest::ProgramUnderTest()
{
    m_launcher.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_launcher));
}

ProgramWindow* ProgramUnderTest::openTool(const char* option)
{
    child<QRadioButton>(&m_launcher, option)->click();
    child<QPushButton>(&m_launcher, "cmdOK")->click();
    ProgramWindow* window = m_launcher.toolWindow(QString::fromLatin1(option));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    return window;
}

HelpWindow* ProgramUnderTest::openHelp(const char* menuItem, const char* window)
{
    auto* action = m_launcher.findChild<QAction*>(QString::fromLatin1(menuItem));
    EXPECT_NE(action, nullptr) << menuItem;
    if (action)
        action->trigger();
    HelpWindow* help = m_launcher.helpWindow(QString::fromLatin1(window));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(help)) << window;
    return help;
}

ProgramWindow* ProgramUnderTest::openTool(const ToolSpec& tool)
{
    // The byte array from toLatin1 lives until the whole call has returned, so the pointer stays
    // valid inside openTool.
    return openTool(tool.optionButton.objectName.toLatin1().constData());
}

HelpWindow* ProgramUnderTest::openHelp(const ToolSpec& tool)
{
    return openHelp(tool.help.menuName.toLatin1().constData(), tool.help.objectName.toLatin1().constData());
}

bool ProgramUnderTest::withChooseTargetDialog(const std::function<void(ProgramWindow* dialog)>& whileShown)
{
    TempDir folder;
    writeFile(folder.file("REPORT.NEW"), "new\r\n");
    ProgramWindow* movenew = openTool("optMovenew");
    child<QLineEdit>(movenew, "txtPath")->setText(QString::fromStdString(folder.path()));

    bool shown = false;
    QTimer poll;
    // The click on cmdOK below does not return while the run waits for its dialog, so this timer,
    // started first, answers the dialog from inside that wait.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = movenew->findChild<ProgramWindow*>(QStringLiteral("frmChooseName"));
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped first, as the wait and whileShown can run the event loop and would let another
        // tick in.
        poll.stop();
        shown = true;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        whileShown(dialog);
        // whileShown may have closed the dialog itself; then nothing is left to answer.
        if (!dialog->isVisible())
            return;
        auto* choice = child<QListWidget>(dialog, "lstChoice");
        const QList<QListWidgetItem*> leave = choice->findItems(QStringLiteral("REPORT.NEW"), Qt::MatchExactly);
        if (!leave.isEmpty())
            choice->setCurrentItem(leave.first());
        child<QPushButton>(dialog, "cmdOK")->click();
    });
    poll.start(10);
    child<QPushButton>(movenew, "cmdOK")->click();
    // Still running here only if no dialog came; shown is then false.
    poll.stop();
    return shown;
}

int ProgramUnderTest::menuBarHeight() { return m_launcher.findChild<QMenuBar*>()->height(); }

} // namespace ombrix::test

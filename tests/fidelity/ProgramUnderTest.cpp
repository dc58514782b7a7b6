#include "ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <QAction>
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

int ProgramUnderTest::menuBarHeight() { return m_launcher.findChild<QMenuBar*>()->height(); }

} // namespace ombrix::test

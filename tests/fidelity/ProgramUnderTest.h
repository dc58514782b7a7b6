#pragma once

#include "app/LauncherWindow.h"
#include "help/HelpWindow.h"
#include "support/TestSupport.h"

namespace ombrix::test {

// The program as the user meets it: the launcher shown, tools opened through
// its option buttons and OK, help windows through its Help menu; messages are
// recorded, not shown.
class ProgramUnderTest {
public:
    ProgramUnderTest();

    LauncherWindow& launcher() { return m_launcher; }
    // Selects the option button (optNames, ...) and presses OK.
    ProgramWindow* openTool(const char* option);
    // Chooses the Help menu entry (mnuNames, ...) and gives the help window
    // (frmNamesHelp, ...) it shows.
    HelpWindow* openHelp(const char* menuItem, const char* window);
    // The menu bar's height: the client area of the launcher starts below it.
    int menuBarHeight();

    RecordedMessages messages;

private:
    LauncherWindow m_launcher;
};

} // namespace ombrix::test

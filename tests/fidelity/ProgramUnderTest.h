#pragma once

#include "core/tools/ToolList.h"
#include "windows/launcher/LauncherWindow.h"
#include "windows/help/HelpWindow.h"
#include "support/WindowSupport.h"

#include <functional>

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
    // The same for a tool of the tool list.
    ProgramWindow* openTool(const ToolSpec& tool);
    HelpWindow* openHelp(const ToolSpec& tool);
    // The menu bar's height: the client area of the launcher starts below it.
    int menuBarHeight();

    // Runs MoveNew on a folder whose REPORT.NEW has no REPORT, and calls
    // whileShown with the choose-target dialog while the run waits for it;
    // then picks REPORT.NEW (leave it unchanged) and presses OK. False when the
    // dialog never came.
    bool withChooseTargetDialog(const std::function<void(ProgramWindow* dialog)>& whileShown);

    RecordedMessages messages;

private:
    LauncherWindow m_launcher;
};

} // namespace ombrix::test

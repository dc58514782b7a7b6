#include "app/DisplayCheck.h"
#include "app/WindowsEntry.h"
#include "windows/launcher/ProgramStart.h"

#include <QtGlobal>
#include <QString>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// Qt's messages while the application starts, held back: a display that is
// named but cannot be reached ends the start with a fatal message (and an
// abort), which becomes the program's one line and exit status 1; a start
// that succeeds passes them on.
QtMessageHandler g_passOn = nullptr;
// Made before the start, so that the fatal message's handler only prints it.
std::string g_noDisplay;
std::vector<std::pair<QtMsgType, QString>> g_held;

void holdStartMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fflush(stdout);
        std::fputs(g_noDisplay.c_str(), stderr);
        ::_exit(1);
    }
    g_held.emplace_back(type, text);
}

void passOnStartMessages()
{
    qInstallMessageHandler(g_passOn);
    for (const auto& [type, text] : std::exchange(g_held, {}))
        g_passOn(type, QMessageLogContext(), text);
}

} // namespace

// The windows module's entry, called by the program when it shows windows.
extern "C" __attribute__((visibility("default"))) int ombrixutils_run_windows(int argc, char** argv,
                                                                               const char* openPath)
{
    static_assert(std::is_same_v<decltype(&ombrixutils_run_windows), ombrix::WindowsEntry>);
    g_noDisplay = ombrix::noDisplayMessage();
    g_passOn = qInstallMessageHandler(holdStartMessage);
    return ombrix::runProgram(argc, argv, openPath ? openPath : "",
                              [](QApplication&) { passOnStartMessages(); });
}

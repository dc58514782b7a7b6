#pragma once

#include <functional>
#include <string>

class QApplication;

namespace ombrix {

// The program's start: the window system's platform chosen, the
// application, its look, the launcher window shown, and the event loop until
// the last window closes. openPath, when not empty, is a file opened from a
// file manager (the local 8-bit bytes of its path), put into the tools' path
// boxes (LauncherWindow::openFile). beforeLauncher, when given, is called with
// the application just before the launcher is made.
int runProgram(int argc, char** argv, const std::string& openPath = {},
               const std::function<void(QApplication&)>& beforeLauncher = {});

} // namespace ombrix

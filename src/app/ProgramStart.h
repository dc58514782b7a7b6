#pragma once

#include <functional>

class QApplication;

namespace ombrix {

// The program's start: the application, its look, the launcher window shown,
// and the event loop until the last window closes. beforeLauncher, when
// given, is called with the application just before the launcher is made.
int runProgram(int argc, char** argv, const std::function<void(QApplication&)>& beforeLauncher = {});

} // namespace ombrix

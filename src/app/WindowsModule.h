#pragma once

#include <string>

namespace ombrix {

// The launcher and the tools' windows live in a module of their own, loaded
// only when a window is to be shown, so that a command-line run loads no part
// of the window toolkit. Loads it and runs the launcher (openPath, when not
// empty, in the tools' path boxes) until the program ends; gives the exit
// status, or 1 with a message on standard error when there is no display to
// show them on or the module is missing.
int openWindows(int argc, char** argv, const std::string& openPath);

} // namespace ombrix

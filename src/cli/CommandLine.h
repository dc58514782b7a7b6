#pragma once

#include <functional>
#include <string>

namespace ombrix {

// Opens the launcher window (with the program's argc and argv) and runs it
// until the program ends; openPath, when not empty, is put into the tools'
// path boxes. Gives the exit status.
using OpenWindows = std::function<int(int argc, char** argv, const std::string& openPath)>;

// The program started with arguments: runs one tool as its window would and
// prints what the window would show. Gives the exit status: 0 for a run that
// reached its closing message, 1 for one that ended with a failure, 2 for a
// usage error. `--open FILE` calls openWindows instead.
//
// Nothing on this path touches the window toolkit: it needs no display.
int runCommandLine(int argc, char** argv, const OpenWindows& openWindows);

} // namespace ombrix

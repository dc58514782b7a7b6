#include "app/WindowsModule.h"
#include "cli/CommandLine.h"
#include "cli/ConsoleOutput.h"

int main(int argc, char** argv)
{
    ombrix::guardStandardStreams();
    // Without arguments the launcher opens. Arguments are read before any part
    // of the window toolkit is loaded, so that a command needs no display and
    // starts as quickly as a small tool does.
    const int status =
        argc < 2 ? ombrix::openWindows(argc, argv, {}) : ombrix::runCommandLine(argc, argv, ombrix::openWindows);
    return ombrix::closeStandardStreams(status);
}

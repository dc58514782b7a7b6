#include "app/WindowsModule.h"
#include "cli/CommandLine.h"

int main(int argc, char** argv)
{
    // Without arguments the launcher opens. Arguments are read before any part
    // of the window toolkit is loaded, so that a command needs no display and
    // starts as quickly as a small tool does.
    if (argc < 2)
        return ombrix::openWindows(argc, argv, {});
    return ombrix::runCommandLine(argc, argv, ombrix::openWindows);
}

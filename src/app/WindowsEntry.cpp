#include "windows/launcher/ProgramStart.h"
#include "app/WindowsEntry.h"

// The windows module's entry, called by the program when it shows windows.
extern "C" __attribute__((visibility("default"))) int ombrixutils_run_windows(int argc, char** argv,
                                                                               const char* openPath)
{
    static_assert(std::is_same_v<decltype(&ombrixutils_run_windows), ombrix::WindowsEntry>);
    return ombrix::runProgram(argc, argv, openPath ? openPath : "");
}

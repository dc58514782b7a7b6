#pragma once

namespace ombrix {

// The one function of the windows module: runs the launcher until the
// program ends and gives the exit status. openPath is a UTF-8 path or null.
using WindowsEntry = int (*)(int argc, char** argv, const char* openPath);
inline constexpr const char* kWindowsEntryName = "ombrixutils_run_windows";

} // namespace ombrix

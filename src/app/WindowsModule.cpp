#include "app/WindowsModule.h"

#include "app/DisplayCheck.h"
#include "app/WindowsEntry.h"
#include "cli/CommandLineText.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace ombrix {

namespace {

std::string programFolder()
{
    std::vector<char> buffer(4096);
    // readlink adds no terminating zero, so the string is built from the count it returns.
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0)
        return {};
    const std::string path(buffer.data(), static_cast<std::size_t>(n));
    // The slash is kept so that a file name can be appended: /usr/bin/ombrixutils gives /usr/bin/.
    return path.substr(0, path.rfind('/') + 1);
}

} // namespace

int openWindows(int argc, char** argv, const std::string& openPath)
{
    // Found out before any part of the window toolkit is loaded.
    if (!displayAtHand()) {
        std::fputs(noDisplayMessage().c_str(), stderr);
        return 1;
    }
    // Beside the program in the build tree; installed, in the program's
    // private library folder.
    const std::string folder = programFolder();
    std::string error;
    for (const std::string& path : {folder + OMBRIX_WINDOWS_MODULE, folder + OMBRIX_WINDOWS_MODULE_FROM_BIN}) {
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            error = ::dlerror();
            continue;
        }
        auto* entry = reinterpret_cast<WindowsEntry>(::dlsym(module, kWindowsEntryName));
        if (!entry) {
            error = ::dlerror();
            continue;
        }
        return entry(argc, argv, openPath.empty() ? nullptr : openPath.c_str());
    }
    const std::string what =
        commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", "the windows cannot be loaded: %1"), {error});
    std::fprintf(stderr, "ombrixutils: %s\n", what.c_str());
    return 1;
}

} // namespace ombrix

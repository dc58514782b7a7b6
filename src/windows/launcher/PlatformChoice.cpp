/*
 * Decides from three environment variables whether Qt should use its X platform, and puts the
 * answer where QApplication will read it.
 */
#include "windows/launcher/PlatformChoice.h"

#include <cstdlib>

namespace ombrix {

namespace {

bool isSet(const char* value) { return value && *value; }

} // namespace

std::string platformToAskFor(const char* waylandDisplay, const char* xDisplay, const char* chosenPlatform)
{
    // An empty variable counts as unset: wayland-0, :0 and an empty QT_QPA_PLATFORM still give
    // "xcb".
    if (isSet(chosenPlatform) || !isSet(waylandDisplay) || !isSet(xDisplay))
        return {};
    return "xcb";
}

void choosePlatform()
{
    const std::string platform = platformToAskFor(std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"),
                                                  std::getenv("QT_QPA_PLATFORM"));
    if (!platform.empty())
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
}

} // namespace ombrix

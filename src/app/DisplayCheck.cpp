#include "app/DisplayCheck.h"

#include <cstdlib>
#include <string_view>

namespace ombrix {

namespace {

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

bool displayAtHand()
{
    const bool x = isSet("DISPLAY");
    const bool wayland = isSet("WAYLAND_DISPLAY");
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    if (!chosen || !*chosen)
        return x || wayland;
    // Qt tries the platforms of a list such as "wayland;xcb" in turn; a name
    // may carry options after a colon.
    std::string_view platforms(chosen);
    for (;;) {
        const std::size_t end = platforms.find(';');
        std::string_view platform = platforms.substr(0, end);
        platform = platform.substr(0, platform.find(':'));
        if (platform == "xcb" ? x : platform.starts_with("wayland") ? wayland : !platform.empty())
            return true;
        if (end == std::string_view::npos)
            return false;
        platforms.remove_prefix(end + 1);
    }
}

} // namespace ombrix

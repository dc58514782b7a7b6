#pragma once

#include <string>

namespace ombrix {

// The windows' fixed positions and their missing close box hold only under X:
// a Wayland compositor places windows itself and draws its own title bars.
// So in a Wayland session with XWayland at hand the program asks Qt for its X
// platform, unless the user has chosen a platform.

// The platform to ask Qt for, from the session's WAYLAND_DISPLAY, DISPLAY and
// QT_QPA_PLATFORM (null when unset); empty to leave Qt's own choice.
std::string platformToAskFor(const char* waylandDisplay, const char* xDisplay, const char* chosenPlatform);

// Applies that choice to this process's environment, before the application
// is made.
void choosePlatform();

} // namespace ombrix

#pragma once

#include "core/common/MessageCatalogue.h"

#include <QtGlobal>

#include <string>

namespace ombrix {

// The line a program without a display prints in place of its windows.
inline std::string noDisplayMessage()
{
    return "ombrixutils: " +
           translatedText("ombrix::CommandLine",
                          QT_TRANSLATE_NOOP("ombrix::CommandLine", "no display to show the windows on; the commands "
                                                                   "(ombrixutils --help) run without one")) +
           "\n";
}

// False when the environment names no display the windows could be shown on:
// neither DISPLAY nor WAYLAND_DISPLAY is set, or QT_QPA_PLATFORM asks for X
// or Wayland without its variable. A platform that needs no display (such as
// offscreen) counts as one.
bool displayAtHand();

} // namespace ombrix

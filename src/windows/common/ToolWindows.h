#pragma once

#include <string_view>

namespace ombrix {

class Navigator;
class ProgramWindow;

// Makes a tool's window, which returns to the launcher through navigator.
using ToolWindowFactory = ProgramWindow* (*)(Navigator& navigator);

// Enters a tool window's factory under its tool's command name; each tool
// window's file holds one, so that the launcher names no tool's window.
class ToolWindowRegistration {
public:
    ToolWindowRegistration(std::string_view command, ToolWindowFactory factory);
};

// The factory entered under that command's name, or null.
ToolWindowFactory toolWindowFactory(std::string_view command);

} // namespace ombrix

#include "windows/common/ToolWindows.h"

#include <map>
#include <string>

namespace ombrix {

namespace {

// Filled while the module's statics are made, before any window is built.
std::map<std::string, ToolWindowFactory, std::less<>>& factories()
{
    static std::map<std::string, ToolWindowFactory, std::less<>> table;
    return table;
}

} // namespace

ToolWindowRegistration::ToolWindowRegistration(std::string_view command, ToolWindowFactory factory)
{
    factories().emplace(std::string(command), factory);
}

ToolWindowFactory toolWindowFactory(std::string_view command)
{
    const auto found = factories().find(command);
    return found == factories().end() ? nullptr : found->second;
}

} // namespace ombrix

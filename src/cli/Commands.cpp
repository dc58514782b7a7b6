#include "cli/Commands.h"

#include <map>
#include <string>

namespace ombrix {

namespace {

// Filled while the program's statics are made, before main reads it.
std::map<std::string, CommandRun, std::less<>>& runs()
{
    static std::map<std::string, CommandRun, std::less<>> table;
    return table;
}

} // namespace

CommandRegistration::CommandRegistration(std::string_view command, CommandRun run)
{
    runs().emplace(std::string(command), run);
}

CommandRun commandRun(std::string_view command)
{
    const auto found = runs().find(command);
    return found == runs().end() ? nullptr : found->second;
}

} // namespace ombrix

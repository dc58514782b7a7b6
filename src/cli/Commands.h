#pragma once

#include <string>
#include <string_view>

namespace ombrix {

class CommandParser;

// A command's run, from its parsed words: the result is the exit status.
// Usage errors are thrown as UsageError.
using CommandRun = int (*)(const CommandParser& parser);

// Enters a command's run under its command's name in the tool list; each
// command's file holds one, so that the dispatch names no tool.
class CommandRegistration {
public:
    CommandRegistration(std::string_view command, CommandRun run);
};

// The run entered under that command's name, or null.
CommandRun commandRun(std::string_view command);

// The exit statuses: a run that reached its closing message (for MoveNew,
// its end), one that ended with a failure, a usage error, and a run that
// succeeded after a warning under --strict.
inline constexpr int kRunSucceeded = 0;
inline constexpr int kRunFailed = 1;
inline constexpr int kUsageError = 2;
inline constexpr int kRunWarned = 3;

} // namespace ombrix

#pragma once

#include <stdexcept>
#include <string>

namespace ombrix {

// A command line that cannot be run as given: what is wrong (its user's
// words as bytes), the command it was meant for (empty: the program itself)
// and that command's usage.
class UsageError : public std::runtime_error {
public:
    UsageError(const std::string& what, std::string command, std::string usage)
        : std::runtime_error(what), m_command(std::move(command)), m_usage(std::move(usage))
    {
    }
    const std::string& command() const { return m_command; }
    const std::string& usage() const { return m_usage; }

    // What standard error gets: "ombrixutils: COMMAND: what", the usage, and
    // where to read more.
    std::string text() const;

private:
    std::string m_command;
    std::string m_usage;
};

} // namespace ombrix

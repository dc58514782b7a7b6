#pragma once

#include <stdexcept>
#include <string>

namespace ombrix {

// A command line that cannot be run as given: what is wrong, and the usage
// of the command it was meant for (or of the program).
class UsageError : public std::runtime_error {
public:
    UsageError(const std::string& what, std::string usage) : std::runtime_error(what), m_usage(std::move(usage)) {}
    const std::string& usage() const { return m_usage; }

private:
    std::string m_usage;
};

} // namespace ombrix

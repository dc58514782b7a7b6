#pragma once

#include <stdexcept>
#include <string>

namespace ombrix {

// A command that refuses to run on a file given to it (a pipe where a file is
// read more than once, an output derived beside a device) or cannot prepare
// it: printed as "ombrixutils: COMMAND: PATH: REASON", exit status 1.
class CommandRefusal : public std::runtime_error {
public:
    CommandRefusal(std::string path, const std::string& reason) : std::runtime_error(reason), m_path(std::move(path))
    {
    }
    // The refusal for a failed system call on path.
    static CommandRefusal ofSystemError(std::string path, int err);

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace ombrix

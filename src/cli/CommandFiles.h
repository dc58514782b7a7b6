#pragma once

#include <string>
#include <vector>

namespace ombrix {

// The name that stands for a standard stream: "-".
inline bool isStandardStream(const std::string& path) { return path == "-"; }

// True when the folder path lies in is one of devices or of the system's
// own tables (/dev, /proc, /sys), beside which no output is ever derived:
// /dev/stdin read from a file would otherwise give /dev/Names.txt.
bool liesAmongDevices(const std::string& path);

// True when standard output is one of these files (the same file, not just
// the same name): an output written there would change an input.
bool standardOutputIsOneOf(const std::vector<std::string>& paths);

// A file read once, from its start, whatever it is: "-" (standard input), a
// pipe, a process substitution, a device or a regular file. Anything but a
// regular file is read to its end into a file in memory, which the run then
// reads as a regular one; path() is what the run opens. A read that fails
// is thrown as CommandRefusal, naming the path given.
class ReadOnceInput {
public:
    explicit ReadOnceInput(const std::string& given);
    ~ReadOnceInput();
    ReadOnceInput(const ReadOnceInput&) = delete;
    ReadOnceInput& operator=(const ReadOnceInput&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    int m_copy = -1;
};

} // namespace ombrix

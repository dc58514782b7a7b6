#pragma once

#include <string>

namespace ombrix {

class SystemCalls;

// The program's hidden temporary files: ".ombrix-", the id of the process
// that made them, "-", a random part and ".tmp". Whatever ends a process, what
// it leaves can be told by the id: a later run removes it once that process
// is gone.

// A new hidden name in folder, for this process.
std::string newTemporaryPath(SystemCalls& calls, const std::string& folder);

// Removes from folder the temporary files whose process no longer runs (one
// killed, or cut off by a power failure, before it could remove them).
// Never fails: a file that cannot be removed stays.
void removeLeftoverTemporaryFiles(SystemCalls& calls, const std::string& folder);

// A temporary file that the program removes if SIGINT, SIGTERM, SIGHUP,
// SIGQUIT or SIGPIPE ends it, before it ends by that signal all the same
// (with the signal's default action, so that the shell sees how it ended).
// Watching starts when the file exists under its path and stops when it is
// renamed or removed. A signal that the program ignores, or that another
// part of it handles, is left as it is.
class WatchedTemporary {
public:
    WatchedTemporary() = default;
    ~WatchedTemporary() { stop(); }
    WatchedTemporary(const WatchedTemporary&) = delete;
    WatchedTemporary& operator=(const WatchedTemporary&) = delete;

    void start(const std::string& path);
    void stop();

private:
    int m_slot = -1;
};

} // namespace ombrix

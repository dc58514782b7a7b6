#pragma once

#include <sys/stat.h>

#include <string>

namespace ombrix {

class SystemCalls;

// Opens the file at native with flags (O_NONBLOCK is added, so that a FIFO
// cannot hang the open, and taken off again once the file is known to be a
// regular one) and fills info. Anything but a regular file fails with kind
// 75, other failures with the kind of their error; nothing stays open then.
// A file created gets mode less the umask.
int openRegularFile(SystemCalls& calls, const std::string& native, int flags, struct stat& info,
                    mode_t mode = 0666);

} // namespace ombrix

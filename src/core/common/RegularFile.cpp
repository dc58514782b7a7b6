/*
 * Opens first and checks the type on the descriptor, so that the file checked is the one handed
 * back, even if the name changes meanwhile.
 */
#include "core/common/RegularFile.h"

#include "core/common/Failure.h"
#include "core/common/FilePaths.h"
#include "core/common/SystemCalls.h"

#include <cerrno>
#include <fcntl.h>

namespace ombrix {

int openRegularFile(SystemCalls& sys, const std::string& native, int flags, struct stat& info, mode_t mode)
{
    const int fd = sys.open(native, flags | O_NONBLOCK, mode);
    if (fd < 0)
        throw systemFailure(sys, -fd, native);
    const int r = sys.fstat(fd, &info);
    if (r < 0 || !S_ISREG(info.st_mode)) {
        sys.close(fd);
        if (r < 0)
            throw systemFailure(sys, -r, native);
        // A folder carries EISDIR as its reason; a FIFO or device has no system error, hence 0.
        throw Failure(ErrorKind::PathFileAccess, native, S_ISDIR(info.st_mode) ? EISDIR : 0);
    }
    const int kept = ::fcntl(fd, F_GETFL);
    if (kept >= 0)
        ::fcntl(fd, F_SETFL, kept & ~O_NONBLOCK);
    return fd;
}

} // namespace ombrix

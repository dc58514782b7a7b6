#include "core/common/RegularFile.h"

#include "core/common/Failure.h"
#include "core/common/FilePaths.h"
#include "core/common/SystemCalls.h"

#include <fcntl.h>

namespace ombrix {

int openRegularFile(const std::string& native, int flags, struct stat& info, mode_t mode)
{
    SystemCalls& sys = SystemCalls::current();
    const int fd = sys.open(native, flags | O_NONBLOCK, mode);
    if (fd < 0)
        throw Failure(errorKindFor(-fd, native));
    const int r = sys.fstat(fd, &info);
    if (r < 0 || !S_ISREG(info.st_mode)) {
        sys.close(fd);
        throw Failure(r < 0 ? errorKindFor(-r, native) : ErrorKind::PathFileAccess);
    }
    const int kept = ::fcntl(fd, F_GETFL);
    if (kept >= 0)
        ::fcntl(fd, F_SETFL, kept & ~O_NONBLOCK);
    return fd;
}

} // namespace ombrix

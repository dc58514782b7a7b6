// Loaded before the C library (LD_PRELOAD), this makes the program run as on
// a file system that cannot make unnamed files (NFS, many FUSE file
// systems): every open with O_TMPFILE fails with EOPNOTSUPP, every other
// open goes through.
#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>

namespace {

using OpenCall = int (*)(const char*, int, ...);

int openWithout(const char* path, int flags, va_list rest)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE)
        mode = static_cast<mode_t>(va_arg(rest, int));
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const auto next = reinterpret_cast<OpenCall>(::dlsym(RTLD_NEXT, "open"));
    return next(path, flags, mode);
}

} // namespace

extern "C" int open(const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int fd = openWithout(path, flags, rest);
    va_end(rest);
    return fd;
}

// The same call under its large-file name, which 64-bit systems give to open.
extern "C" int open64(const char* path, int flags, ...) __attribute__((alias("open")));

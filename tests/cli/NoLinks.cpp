// Loaded before the C library (LD_PRELOAD), this makes the program run as on
// a file system that has neither hard links nor renames that refuse an
// existing name (some FUSE file systems): link and linkat fail with EPERM,
// renameat2 with any flag fails with EINVAL, whether called by name or
// through syscall(); every other call goes through.
#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <cstdio>
#include <sys/syscall.h>

extern "C" int link(const char*, const char*)
{
    errno = EPERM;
    return -1;
}

extern "C" int linkat(int, const char*, int, const char*, int)
{
    errno = EPERM;
    return -1;
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags)
{
    if (flags != 0) {
        errno = EINVAL;
        return -1;
    }
    return ::renameat(fromFolder, from, toFolder, to);
}

extern "C" long syscall(long number, ...)
{
    va_list rest;
    va_start(rest, number);
    long arguments[6];
    for (long& argument : arguments)
        argument = va_arg(rest, long);
    va_end(rest);
    if (number == SYS_renameat2 && arguments[4] != 0) {
        errno = EINVAL;
        return -1;
    }
    if (number == SYS_link || number == SYS_linkat) {
        errno = EPERM;
        return -1;
    }
    using SyscallCall = long (*)(long, ...);
    const auto next = reinterpret_cast<SyscallCall>(::dlsym(RTLD_NEXT, "syscall"));
    return next(number, arguments[0], arguments[1], arguments[2], arguments[3], arguments[4], arguments[5]);
}

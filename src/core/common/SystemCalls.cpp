/*
 * Wraps the Linux file calls so that failures come back as -errno instead of through errno. Opens,
 * reads, writes and syncs that a signal interrupts are mostly repeated here, so that callers
 * seldom meet EINTR. Where a file system lacks a feature, the call either takes another way to the
 * same end or answers with one agreed error. An unnamed file is named through /proc, which
 * openUnnamed checks before it hands out the descriptor that linkUnnamed takes.
 */
#include "core/common/SystemCalls.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ombrix {

namespace {

// Has no fields, so runs that share it through real() share no state.
SystemCalls g_systemCalls;

// Must directly follow the system call, before anything else can change errno: -1 with ENOENT
// gives -2, while descriptor 3 stays 3.
int result(long value) { return value < 0 ? -errno : static_cast<int>(value); }

} // namespace

int SystemCalls::open(const std::string& path, int flags, mode_t mode)
{
    int fd;
    do {
        // O_CLOEXEC keeps the descriptor from programs started later.
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return result(fd);
}

long SystemCalls::readAt(int fd, void* buffer, unsigned long size, long long offset)
{
    long n;
    do {
        n = ::pread(fd, buffer, size, static_cast<off_t>(offset));
    } while (n < 0 && errno == EINTR);
    return n < 0 ? -errno : n;
}

long SystemCalls::read(int fd, void* buffer, unsigned long size)
{
    long n;
    do {
        n = ::read(fd, buffer, size);
    } while (n < 0 && errno == EINTR);
    return n < 0 ? -errno : n;
}

// May take fewer bytes than size, as when the disk fills up; the caller has to go on from the
// count returned.
long SystemCalls::write(int fd, const void* buffer, unsigned long size)
{
    long n;
    do {
        n = ::write(fd, buffer, size);
    } while (n < 0 && errno == EINTR);
    return n < 0 ? -errno : n;
}

// Not repeated on EINTR: Linux has released the descriptor by then, and a second close could hit a
// file opened since under the same number.
int SystemCalls::close(int fd) { return result(::close(fd)); }

long long SystemCalls::seek(int fd, long long offset)
{
    const off_t at = ::lseek(fd, offset, SEEK_SET);
    return at < 0 ? -errno : at;
}

int SystemCalls::fstat(int fd, struct stat* info) { return result(::fstat(fd, info)); }

int SystemCalls::stat(const std::string& path, struct stat* info)
{
    return result(::stat(path.c_str(), info));
}

// Looks at a symbolic link itself, so that removeLeftoverTemporaryFiles passes over a link that
// bears a temporary name.
int SystemCalls::lstat(const std::string& path, struct stat* info)
{
    return result(::lstat(path.c_str(), info));
}

int SystemCalls::renameNoReplace(const std::string& from, const std::string& to)
{
#ifdef SYS_renameat2
    long r = ::syscall(SYS_renameat2, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (r == 0)
        return 0;
    // Only these two mean that the call or its flag is not supported; an existing target gives
    // EEXIST and is returned at once.
    if (errno != EINVAL && errno != ENOSYS)
        return -errno;
#endif
    // File systems without renameat2: a hard link refuses an existing target
    // just the same, and the old name goes only once the new one exists.
    if (::link(from.c_str(), to.c_str()) != 0)
        return -errno;
    // If the old name cannot go, the new one is taken back, so that a failed rename does not leave
    // the file under both.
    if (::unlink(from.c_str()) != 0) {
        // Saved first, since the unlink below may overwrite errno.
        const int err = errno;
        ::unlink(to.c_str());
        return -err;
    }
    return 0;
}

int SystemCalls::renameReplacing(const std::string& from, const std::string& to)
{
    return result(::rename(from.c_str(), to.c_str()));
}

int SystemCalls::unlink(const std::string& path) { return result(::unlink(path.c_str())); }

int SystemCalls::chmod(const std::string& path, mode_t mode)
{
    return result(::chmod(path.c_str(), mode));
}

int SystemCalls::fchmod(int fd, mode_t mode) { return result(::fchmod(fd, mode)); }

int SystemCalls::link(const std::string& from, const std::string& to)
{
    return result(::link(from.c_str(), to.c_str()));
}

int SystemCalls::fdatasync(int fd)
{
    int r;
    do {
        r = ::fdatasync(fd);
    } while (r < 0 && errno == EINTR);
    return result(r);
}

int SystemCalls::syncFolder(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -errno;
    int r;
    do {
        r = ::fsync(fd);
    } while (r < 0 && errno == EINTR);
    // Some file systems cannot sync a folder and say so; nothing is lost
    // there by going on.
    const int err = r < 0 && errno != EINVAL && errno != EROFS ? errno : 0;
    ::close(fd);
    return -err;
}

namespace {

std::string descriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

} // namespace

int SystemCalls::openUnnamed(const std::string& folder, mode_t mode)
{
#ifdef O_TMPFILE
    int fd;
    do {
        fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    // Kernels and file systems without O_TMPFILE refuse it with different errors; they become one,
    // so that the caller can tell "not supported" from a real failure such as EACCES.
    if (fd < 0)
        return errno == EISDIR || errno == EINVAL || errno == ENOTSUP ? -EOPNOTSUPP : -errno;
    // Without /proc the file could not be named later.
    if (::access(descriptorPath(fd).c_str(), F_OK) != 0) {
        ::close(fd);
        return -EOPNOTSUPP;
    }
    return fd;
#else
    (void)folder;
    (void)mode;
    return -EOPNOTSUPP;
#endif
}

int SystemCalls::linkUnnamed(int fd, const std::string& path)
{
    // The /proc entry is a symbolic link; AT_SYMLINK_FOLLOW makes linkat name the open file behind
    // it rather than the link.
    return result(::linkat(AT_FDCWD, descriptorPath(fd).c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW));
}

int SystemCalls::processId() { return static_cast<int>(::getpid()); }

// Signal 0 is not delivered, it only tests for the process. EPERM thus means that it exists, and
// pid must be above 0 because kill takes 0 and negative numbers as process groups.
bool SystemCalls::processExists(int pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno != ESRCH); }

int SystemCalls::listFolder(const std::string& path, std::vector<std::string>& names)
{
    names.clear();
    DIR* dir = ::opendir(path.c_str());
    if (!dir)
        return -errno;
    // readdir returns null both at the end and on an error; only an errno that was cleared
    // beforehand tells them apart.
    errno = 0;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    // Kept before closedir can change it; on an error, names still holds the entries read so far.
    const int err = errno;
    ::closedir(dir);
    return err ? -err : 0;
}

SystemCalls& SystemCalls::real() { return g_systemCalls; }


} // namespace ombrix

#include "core/movenew/FileOperations.h"

#include "core/common/Failure.h"
#include "core/common/FilePaths.h"
#include "core/common/SystemCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <vector>

namespace ombrix {

namespace {

constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kPermissionBits = 07777;

void check(int result, const std::string& native)
{
    if (result < 0)
        throw systemFailure(-result, native);
}

mode_t modeOf(const std::string& path)
{
    struct stat info;
    check(SystemCalls::current().stat(path, &info), path);
    return info.st_mode;
}

} // namespace

int fileAttributes(const std::string& path)
{
    return (modeOf(path) & kWriteBits) ? FileAttributes::Normal : FileAttributes::ReadOnly;
}

void setFileAttributes(const std::string& path, int attributes)
{
    const mode_t mode = modeOf(path) & kPermissionBits;
    const mode_t wanted = (attributes & FileAttributes::ReadOnly) ? (mode & ~kWriteBits) : (mode | S_IWUSR);
    check(SystemCalls::current().chmod(path, wanted), path);
}

bool isReadOnly(const std::string& path) { return (fileAttributes(path) & FileAttributes::ReadOnly) != 0; }

void deleteFile(const std::string& path)
{
    check(SystemCalls::current().unlink(path), path);
}

namespace {

// What a file system answers when it has no hard links, or no rename that
// refuses an existing target, rather than a failure of this one call.
bool refusedByFileSystem(int err)
{
    return err == EPERM || err == EINVAL || err == ENOSYS || err == EOPNOTSUPP || err == EMLINK;
}

std::string folderOf(const std::string& path) { return path.substr(0, path.find_last_of('/') + 1); }

// A hidden name, so that the folder listing never shows it, which carries the
// process id and is new in the folder.
std::string temporaryPathBeside(const std::string& path, int attempt)
{
    static std::mt19937 random(std::random_device{}());
    return folderOf(path) + ".ombrix-" + std::to_string(SystemCalls::current().processId()) + "-"
        + std::to_string(random() % 1000000 + static_cast<unsigned>(attempt)) + ".tmp";
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            SystemCalls::current().close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return m_fd; }
    // Closes now, so that a failure to close is seen.
    int close()
    {
        const int r = SystemCalls::current().close(m_fd);
        m_fd = -1;
        return r;
    }

private:
    int m_fd;
};

void copyData(const std::string& from, int to, const std::string& toPath)
{
    SystemCalls& sys = SystemCalls::current();
    Descriptor in(sys.open(from, O_RDONLY, 0));
    check(in.fd(), from);
    std::vector<char> block(1 << 16);
    for (;;) {
        const long n = sys.read(in.fd(), block.data(), block.size());
        check(static_cast<int>(n < 0 ? n : 0), from);
        if (n == 0)
            break;
        for (long done = 0; done < n;) {
            const long w = sys.write(to, block.data() + done, static_cast<unsigned long>(n - done));
            check(static_cast<int>(w < 0 ? w : 0), toPath);
            done += w;
        }
    }
}

void copyThroughTemporary(const std::string& from, const std::string& to, mode_t mode)
{
    SystemCalls& sys = SystemCalls::current();
    std::string temporary;
    int fd = -EEXIST;
    for (int attempt = 0; fd == -EEXIST && attempt < 20; ++attempt) {
        temporary = temporaryPathBeside(to, attempt);
        fd = sys.open(temporary, O_WRONLY | O_CREAT | O_EXCL, 0600);
    }
    check(fd, temporary);
    Descriptor out(fd);
    try {
        copyData(from, out.fd(), temporary);
        check(sys.fchmod(out.fd(), mode), temporary);
        check(sys.fdatasync(out.fd()), temporary);
        check(out.close(), temporary);
        renameFile(temporary, to);
    } catch (const Failure&) {
        if (out.fd() >= 0)
            out.close();
        sys.unlink(temporary);
        throw;
    }
}

} // namespace

void renameFile(const std::string& from, const std::string& to)
{
    SystemCalls& sys = SystemCalls::current();
    const int r = sys.renameNoReplace(from, to);
    if (r == 0)
        return;
    if (!refusedByFileSystem(-r))
        check(r, from);
    // No rename here refuses an existing target: look first. Another program
    // making `to` in between is the one case this cannot rule out.
    struct stat info;
    check(sys.lstat(from, &info), from);
    if (sys.lstat(to, &info) == 0)
        throw Failure(ErrorKind::PathFileAccess);
    check(sys.renameReplacing(from, to), from);
}

mode_t permissionsOf(const std::string& path) { return modeOf(path) & kPermissionBits; }

void setPermissions(const std::string& path, mode_t mode)
{
    check(SystemCalls::current().chmod(path, mode & kPermissionBits), path);
}

bool saveUnderSecondName(const std::string& from, const std::string& to, mode_t copyMode)
{
    SystemCalls& sys = SystemCalls::current();
    const int r = sys.link(from, to);
    if (r == 0)
        return true;
    if (!refusedByFileSystem(-r))
        check(r, from);
    struct stat info;
    if (sys.lstat(to, &info) == 0)
        throw Failure(ErrorKind::PathFileAccess);
    copyThroughTemporary(from, to, copyMode);
    return false;
}

void replaceFile(const std::string& from, const std::string& to)
{
    SystemCalls& sys = SystemCalls::current();
    {
        Descriptor data(sys.open(from, O_RDONLY, 0));
        check(data.fd(), from);
        check(sys.fdatasync(data.fd()), from);
    }
    check(sys.renameReplacing(from, to), from);
}

void syncFolder(const std::string& folder)
{
    check(SystemCalls::current().syncFolder(folder), folder);
}

} // namespace ombrix

#include "core/movenew/FileOperations.h"

#include "core/common/Failure.h"
#include "core/common/FileCopy.h"
#include "core/common/FilePaths.h"
#include "core/common/SystemCalls.h"
#include "core/common/TemporaryFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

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

// The copy is written under a hidden temporary name and named `to` only once
// it is whole and on the disk.
void copyThroughTemporary(const std::string& from, const std::string& to, mode_t mode)
{
    const std::string temporary = newTemporaryPath(folderOf(to));
    WatchedTemporary watched;
    copyToNewFile(from, temporary, mode);
    watched.start(temporary);
    try {
        renameFile(temporary, to);
    } catch (const Failure&) {
        SystemCalls::current().unlink(temporary);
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

bool saveUnderSecondName(const std::string& from, const std::string& to, mode_t mode)
{
    SystemCalls& sys = SystemCalls::current();
    // A link shares the file's permissions: a second name that needs others
    // is a copy, so that it has them from its first instant.
    if (permissionsOf(from) == (mode & kPermissionBits)) {
        const int r = sys.link(from, to);
        if (r == 0)
            return true;
        if (!refusedByFileSystem(-r))
            check(r, from);
    }
    struct stat info;
    if (sys.lstat(to, &info) == 0)
        throw Failure(ErrorKind::PathFileAccess);
    copyThroughTemporary(from, to, mode);
    return false;
}

void replaceFile(const std::string& from, const std::string& to)
{
    check(SystemCalls::current().renameReplacing(from, to), from);
}

void syncFolder(const std::string& folder)
{
    check(SystemCalls::current().syncFolder(folder), folder);
}

} // namespace ombrix

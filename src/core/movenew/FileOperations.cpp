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

void check(SystemCalls& sys, int result, const std::string& native)
{
    if (result < 0)
        throw systemFailure(sys, -result, native);
}

mode_t modeOf(SystemCalls& sys, const std::string& path)
{
    struct stat info;
    check(sys, sys.stat(path, &info), path);
    return info.st_mode;
}

} // namespace

int fileAttributes(SystemCalls& sys, const std::string& path)
{
    return (modeOf(sys, path) & kWriteBits) ? FileAttributes::Normal : FileAttributes::ReadOnly;
}

void setFileAttributes(SystemCalls& sys, const std::string& path, int attributes)
{
    const mode_t mode = modeOf(sys, path) & kPermissionBits;
    const mode_t wanted = (attributes & FileAttributes::ReadOnly) ? (mode & ~kWriteBits) : (mode | S_IWUSR);
    check(sys, sys.chmod(path, wanted), path);
}

bool isReadOnly(SystemCalls& sys, const std::string& path)
{
    return (fileAttributes(sys, path) & FileAttributes::ReadOnly) != 0;
}

void deleteFile(SystemCalls& sys, const std::string& path)
{
    check(sys, sys.unlink(path), path);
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
void copyThroughTemporary(SystemCalls& sys, const std::string& from, const std::string& to, mode_t mode)
{
    const std::string temporary = newTemporaryPath(sys, folderOf(to));
    WatchedTemporary watched;
    copyToNewFile(sys, from, temporary, mode);
    watched.start(temporary);
    try {
        renameFile(sys, temporary, to);
    } catch (const Failure&) {
        sys.unlink(temporary);
        throw;
    }
}

} // namespace

void renameFile(SystemCalls& sys, const std::string& from, const std::string& to)
{
    const int r = sys.renameNoReplace(from, to);
    if (r == 0)
        return;
    if (!refusedByFileSystem(-r))
        check(sys, r, from);
    // No rename here refuses an existing target: look first. Another program
    // making `to` in between is the one case this cannot rule out.
    struct stat info;
    check(sys, sys.lstat(from, &info), from);
    if (sys.lstat(to, &info) == 0)
        throw Failure(ErrorKind::PathFileAccess);
    check(sys, sys.renameReplacing(from, to), from);
}

mode_t permissionsOf(SystemCalls& sys, const std::string& path) { return modeOf(sys, path) & kPermissionBits; }

void setPermissions(SystemCalls& sys, const std::string& path, mode_t mode)
{
    check(sys, sys.chmod(path, mode & kPermissionBits), path);
}

bool saveUnderSecondName(SystemCalls& sys, const std::string& from, const std::string& to, mode_t mode)
{
    // A link shares the file's permissions: a second name that needs others
    // is a copy, so that it has them from its first instant.
    if (permissionsOf(sys, from) == (mode & kPermissionBits)) {
        const int r = sys.link(from, to);
        if (r == 0)
            return true;
        if (!refusedByFileSystem(-r))
            check(sys, r, from);
    }
    struct stat info;
    if (sys.lstat(to, &info) == 0)
        throw Failure(ErrorKind::PathFileAccess);
    copyThroughTemporary(sys, from, to, mode);
    return false;
}

void replaceFile(SystemCalls& sys, const std::string& from, const std::string& to)
{
    check(sys, sys.renameReplacing(from, to), from);
}

void syncFolder(SystemCalls& sys, const std::string& folder)
{
    check(sys, sys.syncFolder(folder), folder);
}

} // namespace ombrix

#include "core/movenew/FileOperations.h"

#include "core/common/Failure.h"
#include "core/common/FilePaths.h"
#include "core/common/SystemCalls.h"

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

void renameFile(const std::string& from, const std::string& to)
{
    check(SystemCalls::current().renameNoReplace(from, to), from);
}

} // namespace ombrix

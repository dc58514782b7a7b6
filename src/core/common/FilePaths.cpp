/*
 * Turns given paths into native ones and failed system calls into error kinds. A typed path is
 * checked for forbidden characters before its drive and backslashes are translated; a literal one
 * passes unchanged. Error numbers map straight to kinds, except that a missing file needs a look
 * at its parent folder. The folder standing for a drive is shared by the whole process and empty
 * until set.
 */
#include "core/common/FilePaths.h"

#include "core/common/Failure.h"
#include "core/common/SystemCalls.h"
#include "core/common/Blanks.h"

#include <cerrno>
#include <sys/stat.h>

namespace ombrix {

std::size_t folderPartLength(std::string_view path, PathForm form)
{
    const std::size_t at = path.find_last_of(form == PathForm::Literal ? "/" : "\\/");
    return at == std::string_view::npos ? 0 : at + 1;
}

std::string siblingOutputPath(std::string_view inputPath, std::string_view fileName, PathForm form)
{
    std::string path(inputPath.substr(0, folderPartLength(inputPath, form)));
    path += fileName;
    return path;
}

namespace {

std::string& driveFolder()
{
    static std::string folder;
    return folder;
}

} // namespace

void setDriveFolderForTesting(const std::string& folder) { driveFolder() = folder; }

bool pathMissing(std::string_view path, PathForm form)
{
    return form == PathForm::Literal ? path.empty() : isBlank(path);
}

std::string nativePath(std::string_view typedPath, PathForm form)
{
    if (form == PathForm::Literal)
        return std::string(typedPath);
    // The explicit length 7 keeps the NUL in the set; read as a plain C string, the set would end
    // before it.
    if (typedPath.find_first_of(std::string_view("*?\"<>|\0", 7)) != std::string_view::npos)
        throw Failure(ErrorKind::BadFileName);
    std::string_view rest = typedPath;
    std::string native;
    const bool hasDrive = rest.size() >= 2 && rest[1] == ':'
        && ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= 'a' && rest[0] <= 'z'));
    if (hasDrive) {
        rest.remove_prefix(2);
        native = "/";
    }
    for (char c : rest)
        native += (c == '\\') ? '/' : c;
    // With a drive, "C:\a" has become "//a" here and loses one slash, while "C:a" is already "/a";
    // both give the same path.
    if (hasDrive && native.size() > 1 && native[1] == '/')
        native.erase(0, 1);
    if (hasDrive)
        native.insert(0, driveFolder());
    return native;
}

std::string parentFolder(const std::string& native)
{
    std::string path = native;
    // Trailing slashes go first, so "/a/b/" gives "/a"; the size test keeps "/" itself from
    // becoming empty.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const std::size_t at = path.find_last_of('/');
    if (at == std::string::npos)
        return ".";
    return at == 0 ? "/" : path.substr(0, at);
}

Failure systemFailure(SystemCalls& calls, int err, const std::string& native)
{
    return Failure(errorKindFor(calls, err, native), native, err);
}

int errorKindFor(SystemCalls& calls, int err, const std::string& native)
{
    switch (err) {
    case ENOENT: {
        struct stat info;
        // ENOENT comes for a missing file and a missing folder alike; a parent that cannot be
        // looked up counts as a missing path.
        const int r = calls.stat(parentFolder(native), &info);
        return (r == 0 && S_ISDIR(info.st_mode)) ? ErrorKind::FileNotFound : ErrorKind::PathNotFound;
    }
    case ENOTDIR:
    case ELOOP:
        return ErrorKind::PathNotFound;
    case EISDIR:
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EEXIST:
    case ENXIO:
    case ENODEV:
        return ErrorKind::PathFileAccess;
    case ENAMETOOLONG:
    case EILSEQ:
        return ErrorKind::BadFileName;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ErrorKind::DiskFull;
    default:
        return ErrorKind::DeviceIo;
    }
}

} // namespace ombrix

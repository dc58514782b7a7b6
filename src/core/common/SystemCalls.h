#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace ombrix {

// Every call the program makes to the file system passes through this seam, so
// that tests can inject faults (a full disk, a read error, a vanished file)
// without mounting anything. Each call returns 0 or a byte count on success and
// -errno on failure.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;

    virtual int open(const std::string& path, int flags, mode_t mode);
    virtual long read(int fd, void* buffer, unsigned long size);
    // Reads at offset without moving the file's reading position.
    virtual long readAt(int fd, void* buffer, unsigned long size, long long offset);
    virtual long write(int fd, const void* buffer, unsigned long size);
    virtual int close(int fd);
    virtual long long seek(int fd, long long offset);
    virtual int fstat(int fd, struct stat* info);
    virtual int stat(const std::string& path, struct stat* info);
    virtual int lstat(const std::string& path, struct stat* info);
    virtual int renameNoReplace(const std::string& from, const std::string& to);
    // Replaces a file at to; only an output made in a temporary file is put
    // in place this way, every other rename goes through renameNoReplace.
    virtual int renameReplacing(const std::string& from, const std::string& to);
    virtual int unlink(const std::string& path);
    virtual int chmod(const std::string& path, mode_t mode);
    virtual int fchmod(int fd, mode_t mode);
    // A second name for a file; an existing name at to is refused (EEXIST).
    virtual int link(const std::string& from, const std::string& to);
    // Hands a file's data to the disk (not its times), so that they outlast
    // a power cut.
    virtual int fdatasync(int fd);
    // Hands a folder's entries to the disk, so that the renames made in it
    // outlast a power cut.
    virtual int syncFolder(const std::string& path);
    // A new file without a name in folder, open for writing with mode
    // (O_TMPFILE): it vanishes with its last descriptor unless linkUnnamed
    // names it. -EOPNOTSUPP where the file system cannot make one, or the
    // system could not name it later.
    virtual int openUnnamed(const std::string& folder, mode_t mode);
    // Gives the unnamed file open at fd the name path; refuses an existing
    // name (EEXIST).
    virtual int linkUnnamed(int fd, const std::string& path);
    virtual int processId();
    // Whether a process of that id is running (one of another user counts).
    virtual bool processExists(int pid);
    // The names in a folder (without "." and ".."), or -errno.
    virtual int listFolder(const std::string& path, std::vector<std::string>& names);

    // The real calls, which keep nothing and cannot be replaced: what a
    // front end hands its runs (see RunContext).
    static SystemCalls& real();
};

} // namespace ombrix

/*
 * Keeps files in a map sorted by path and answers system calls from it, with negative errno values
 * for failures. While an object lives it is the installed set of calls. Descriptors hold a path
 * and a position, and each read or write looks the file up by that path. Folders are not stored:
 * describe derives them from the paths of files, and stat, the renames, unlink and listFolder rely
 * on it to tell a folder from a missing name.
 */
#include "MemoryFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

namespace ombrix::fuzz {

MemoryFiles::MemoryFiles() : m_previous(SystemCalls::install(this)) {}

// Puts back the calls that were installed before, so nested objects must end in reverse order of
// their making.
MemoryFiles::~MemoryFiles() { SystemCalls::install(m_previous); }

void MemoryFiles::put(const std::string& path, std::string bytes)
{
    File& file = m_files[path];
    // Inode 0 marks an entry the lookup has just made. Putting new bytes into an existing file
    // keeps its inode and mode.
    if (!file.inode)
        file.inode = m_nextInode++;
    file.bytes = std::move(bytes);
}

// Turns 0644 into 0444. The mode is only reported by stat and fstat; open and write do not look at
// it.
void MemoryFiles::setReadOnly(const std::string& path) { m_files[path].mode &= ~0222; }

std::map<std::string, std::string> MemoryFiles::contents() const
{
    std::map<std::string, std::string> all;
    for (const auto& [path, file] : m_files)
        all.emplace(path, file.bytes);
    return all;
}

const std::string& MemoryFiles::get(const std::string& path) const
{
    // The result is a reference, so a missing file needs an empty string that outlives the call.
    static const std::string none;
    const auto file = m_files.find(path);
    return file == m_files.end() ? none : file->second.bytes;
}

int MemoryFiles::open(const std::string& path, int flags, mode_t)
{
    const auto file = m_files.find(path);
    if (file == m_files.end() && !(flags & O_CREAT))
        return -ENOENT;
    if (file != m_files.end() && (flags & O_CREAT) && (flags & O_EXCL))
        return -EEXIST;
    if (file == m_files.end())
        put(path, "");
    else if (flags & O_TRUNC)
        file->second.bytes.clear();
    m_open[m_nextFd] = Open{path, 0};
    return m_nextFd++;
}

long MemoryFiles::read(int fd, void* buffer, unsigned long size)
{
    const auto at = m_open.find(fd);
    if (at == m_open.end())
        return -EBADF;
    const std::string& bytes = m_files[at->second.path].bytes;
    // The smallest of the request, the chunk and what is left: with 10 bytes, position 8, a
    // request of 4 and a chunk of 3, this gives 2. At the end it gives 0.
    const std::size_t n = std::min({static_cast<std::size_t>(size), m_chunk, bytes.size() - std::min(bytes.size(), at->second.position)});
    std::memcpy(buffer, bytes.data() + at->second.position, n);
    at->second.position += n;
    return static_cast<long>(n);
}

long MemoryFiles::readAt(int fd, void* buffer, unsigned long size, long long offset)
{
    const auto at = m_open.find(fd);
    if (at == m_open.end() || offset < 0)
        return -EBADF;
    const std::string& bytes = m_files[at->second.path].bytes;
    // An offset past the end becomes the end, so the read returns 0. The descriptor's own position
    // is neither used nor moved.
    const std::size_t from = std::min(bytes.size(), static_cast<std::size_t>(offset));
    const std::size_t n = std::min({static_cast<std::size_t>(size), m_chunk, bytes.size() - from});
    std::memcpy(buffer, bytes.data() + from, n);
    return static_cast<long>(n);
}

long MemoryFiles::write(int fd, const void* buffer, unsigned long size)
{
    const auto at = m_open.find(fd);
    if (at == m_open.end())
        return -EBADF;
    // Bytes go to the end of the file, whatever the position of the descriptor.
    m_files[at->second.path].bytes.append(static_cast<const char*>(buffer), size);
    return static_cast<long>(size);
}

int MemoryFiles::close(int fd) { return m_open.erase(fd) ? 0 : -EBADF; }

long long MemoryFiles::seek(int fd, long long offset)
{
    const auto at = m_open.find(fd);
    if (at == m_open.end())
        return -EBADF;
    at->second.position = static_cast<std::size_t>(offset);
    return offset;
}

bool MemoryFiles::describe(const std::string& path, struct stat* info) const
{
    std::memset(info, 0, sizeof *info);
    info->st_dev = 1;
    const auto file = m_files.find(path);
    if (file != m_files.end()) {
        info->st_mode = S_IFREG | file->second.mode;
        info->st_ino = file->second.inode;
        info->st_size = static_cast<off_t>(file->second.bytes.size());
        return true;
    }
    // A folder is "/", "." or any path that a file lies below.
    const std::string below = path.empty() || path.back() == '/' ? path : path + "/";
    // The first path not below the prefix in sort order decides: for "/a" the prefix is "/a/",
    // which "/a/b" matches and "/ab" does not.
    const auto next = m_files.lower_bound(below);
    if (path == "/" || path == "." || (next != m_files.end() && next->first.compare(0, below.size(), below) == 0)) {
        info->st_mode = S_IFDIR | 0755;
        // Folders share inode 1; file numbers start at 2, so the two never meet.
        info->st_ino = 1;
        return true;
    }
    return false;
}

int MemoryFiles::fstat(int fd, struct stat* info)
{
    const auto at = m_open.find(fd);
    if (at == m_open.end())
        return -EBADF;
    describe(at->second.path, info);
    return 0;
}

int MemoryFiles::stat(const std::string& path, struct stat* info) { return describe(path, info) ? 0 : -ENOENT; }

// There are no symbolic links here, so both calls agree.
int MemoryFiles::lstat(const std::string& path, struct stat* info) { return stat(path, info); }

int MemoryFiles::renameNoReplace(const std::string& from, const std::string& to)
{
    struct stat info;
    const auto file = m_files.find(from);
    if (file == m_files.end())
        return describe(from, &info) ? -EISDIR : -ENOENT;
    if (describe(to, &info))
        return -EEXIST;
    // Taken out before the erase destroys the entry; inode and mode travel with the bytes.
    File moved = std::move(file->second);
    m_files.erase(file);
    m_files.emplace(to, std::move(moved));
    return 0;
}

int MemoryFiles::unlink(const std::string& path)
{
    struct stat info;
    if (m_files.erase(path))
        return 0;
    return describe(path, &info) ? -EISDIR : -ENOENT;
}

int MemoryFiles::chmod(const std::string& path, mode_t mode)
{
    const auto file = m_files.find(path);
    if (file == m_files.end())
        return -ENOENT;
    file->second.mode = mode & 07777;
    return 0;
}

int MemoryFiles::listFolder(const std::string& path, std::vector<std::string>& names)
{
    struct stat info;
    if (!describe(path, &info))
        return -ENOENT;
    if (!S_ISDIR(info.st_mode))
        return -ENOTDIR;
    const std::string below = path.empty() || path.back() == '/' ? path : path + "/";
    names.clear();
    std::string last;
    for (auto at = m_files.lower_bound(below); at != m_files.end() && at->first.compare(0, below.size(), below) == 0;
         ++at) {
        // A file deeper down makes its first folder an entry of this one.
        std::string entry = at->first.substr(below.size());
        entry = entry.substr(0, entry.find('/'));
        // Paths below one folder are neighbours in the map, so comparing with the last name drops
        // repeats: "/a/b/c", "/a/b/d" and "/a/e" list "/a" as b, e.
        if (entry != last)
            names.push_back(entry);
        last = entry;
    }
    return 0;
}

int MemoryFiles::renameReplacing(const std::string& from, const std::string& to)
{
    struct stat info;
    const auto file = m_files.find(from);
    if (file == m_files.end())
        return describe(from, &info) ? -EISDIR : -ENOENT;
    // Only a folder blocks the move; an existing file is replaced, along with its inode and mode.
    if (describe(to, &info) && S_ISDIR(info.st_mode))
        return -EISDIR;
    File moved = std::move(file->second);
    m_files.erase(file);
    m_files[to] = std::move(moved);
    return 0;
}

} // namespace ombrix::fuzz

/*
 * Answers the file calls of a run from two maps: m_files leads from a path to a shared File,
 * m_open from a descriptor to a File and a read position. Since both hold shared pointers, a file
 * outlives its name while a descriptor is open, and several names can reach the same bytes. Calls
 * that change something pass through alive, which counts them up to the crash point; the others
 * only ask crashed. Errors come back as negative errno values. The helpers for the fuzz targets,
 * such as put and get, neither count nor fail after a crash.
 */
#include "MemoryFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace ombrix::fuzz {

namespace {

// Taken off the mode of files that open and openUnnamed make, so 0666 becomes 0644; chmod and
// fchmod set their mode without it.
constexpr mode_t kUmask = 022;

} // namespace

std::shared_ptr<MemoryFiles::File> MemoryFiles::newFile()
{
    auto file = std::make_shared<File>();
    // Numbers are not reused and start at 2, because describe reports 1 for folders.
    file->inode = m_nextInode++;
    return file;
}

bool MemoryFiles::alive()
{
    // The count stops at the crash point: after crashAt(2), calls 0 and 1 go through, the next
    // finds m_changes at 2 and fails, and so does every later one.
    if (crashed())
        return false;
    ++m_changes;
    return true;
}

void MemoryFiles::crashEnds()
{
    // An unnamed file is held by its descriptors alone, so clearing them frees it. m_changes runs
    // on, so a crash point for the next process must lie above changes() to let any call through.
    m_open.clear();
    m_crashAt = static_cast<std::size_t>(-1);
    ++m_pid;
}

void MemoryFiles::put(const std::string& path, std::string bytes)
{
    // An existing file keeps its inode, mode and other names; only its bytes are replaced, which
    // open descriptors see too.
    std::shared_ptr<File>& file = m_files[path];
    if (!file)
        file = newFile();
    file->bytes = std::move(bytes);
}

void MemoryFiles::setReadOnly(const std::string& path)
{
    // Without this test the lookup below would add a null File under a path that has none.
    if (has(path))
        m_files[path]->mode &= ~0222;
}

mode_t MemoryFiles::mode(const std::string& path) const
{
    const auto file = m_files.find(path);
    return file == m_files.end() ? 0 : file->second->mode;
}

std::map<std::string, std::string> MemoryFiles::contents() const
{
    std::map<std::string, std::string> all;
    for (const auto& [path, file] : m_files)
        all.emplace(path, file->bytes);
    return all;
}

const std::string& MemoryFiles::get(const std::string& path) const
{
    // Static, because the caller gets a reference that must outlast this call.
    static const std::string none;
    const auto file = m_files.find(path);
    return file == m_files.end() ? none : file->second->bytes;
}

int MemoryFiles::open(const std::string& path, int flags, mode_t mode)
{
    // Creating or truncating counts as a change even when the open then fails, for example with
    // EEXIST.
    const bool changes = flags & (O_CREAT | O_TRUNC);
    if (crashed() || (changes && !alive()))
        return -EIO;
    const auto file = m_files.find(path);
    if (file == m_files.end() && !(flags & O_CREAT))
        return -ENOENT;
    if (file != m_files.end() && (flags & O_CREAT) && (flags & O_EXCL))
        return -EEXIST;
    std::shared_ptr<File> opened;
    if (file == m_files.end()) {
        opened = m_files[path] = newFile();
        opened->mode = mode & 07777 & ~kUmask;
    } else {
        opened = file->second;
        if (flags & O_TRUNC)
            opened->bytes.clear();
    }
    // Each open has a position of its own on the shared File. Descriptor numbers are not reused,
    // so a closed one gives EBADF from then on.
    m_open[m_nextFd] = Open{opened, 0};
    return m_nextFd++;
}

int MemoryFiles::openUnnamed(const std::string& folder, mode_t mode)
{
    if (!alive())
        return -EIO;
    if (m_unnamedRefused)
        return -EOPNOTSUPP;
    if (!isFolder(folder))
        return -ENOENT;
    std::shared_ptr<File> file = newFile();
    file->mode = mode & 07777 & ~kUmask;
    // The descriptor is the file's only owner until linkUnnamed gives it a name; closed before
    // that, the file is gone.
    m_open[m_nextFd] = Open{file, 0};
    return m_nextFd++;
}

long MemoryFiles::read(int fd, void* buffer, unsigned long size)
{
    const auto at = m_open.find(fd);
    if (crashed())
        return -EIO;
    if (at == m_open.end())
        return -EBADF;
    const std::string& bytes = at->second.file->bytes;
    // The inner minimum keeps the subtraction from wrapping when the position lies past the end:
    // 10 bytes and position 15 leave 10 - 10 = 0, read as the end of the file.
    const std::size_t n = std::min({static_cast<std::size_t>(size), m_chunk, bytes.size() - std::min(bytes.size(), at->second.position)});
    std::memcpy(buffer, bytes.data() + at->second.position, n);
    at->second.position += n;
    return static_cast<long>(n);
}

long MemoryFiles::readAt(int fd, void* buffer, unsigned long size, long long offset)
{
    const auto at = m_open.find(fd);
    if (crashed())
        return -EIO;
    if (at == m_open.end() || offset < 0)
        return -EBADF;
    const std::string& bytes = at->second.file->bytes;
    // Works from the offset alone and leaves the descriptor's position as it was, so it can be
    // mixed with read.
    const std::size_t from = std::min(bytes.size(), static_cast<std::size_t>(offset));
    const std::size_t n = std::min({static_cast<std::size_t>(size), m_chunk, bytes.size() - from});
    std::memcpy(buffer, bytes.data() + from, n);
    return static_cast<long>(n);
}

long MemoryFiles::write(int fd, const void* buffer, unsigned long size)
{
    if (!alive())
        return -EIO;
    const auto at = m_open.find(fd);
    if (at == m_open.end())
        return -EBADF;
    // Bytes go to the end of the file whatever the position, and all in one call: the chunk limits
    // reads only.
    at->second.file->bytes.append(static_cast<const char*>(buffer), size);
    return static_cast<long>(size);
}

int MemoryFiles::close(int fd)
{
    if (crashed())
        return -EIO;
    return m_open.erase(fd) ? 0 : -EBADF;
}

long long MemoryFiles::seek(int fd, long long offset)
{
    const auto at = m_open.find(fd);
    if (crashed())
        return -EIO;
    if (at == m_open.end())
        return -EBADF;
    at->second.position = static_cast<std::size_t>(offset);
    return offset;
}

bool MemoryFiles::isFolder(const std::string& path) const
{
    if (path == "/" || path == ".")
        return true;
    // A folder is any path that a file lies below.
    const std::string below = path.empty() || path.back() == '/' ? path : path + "/";
    // The keys are sorted, so if any path starts with the prefix, the first key not below it does.
    // For /a the prefix is /a/, which /a/b matches and /ab does not.
    const auto next = m_files.lower_bound(below);
    return next != m_files.end() && next->first.compare(0, below.size(), below) == 0;
}

bool MemoryFiles::describe(const std::string& path, struct stat* info) const
{
    std::memset(info, 0, sizeof *info);
    info->st_dev = 1;
    info->st_uid = ::geteuid();
    const auto file = m_files.find(path);
    if (file != m_files.end()) {
        info->st_mode = S_IFREG | file->second->mode;
        info->st_ino = file->second->inode;
        info->st_size = static_cast<off_t>(file->second->bytes.size());
        info->st_nlink = static_cast<nlink_t>(file->second.use_count());
        return true;
    }
    if (isFolder(path)) {
        info->st_mode = S_IFDIR | 0755;
        info->st_ino = 1;
        return true;
    }
    return false;
}

int MemoryFiles::fstat(int fd, struct stat* info)
{
    const auto at = m_open.find(fd);
    if (crashed())
        return -EIO;
    if (at == m_open.end())
        return -EBADF;
    std::memset(info, 0, sizeof *info);
    info->st_dev = 1;
    info->st_mode = S_IFREG | at->second.file->mode;
    // The same device and inode that describe gives for the path, so a caller can tell whether a
    // descriptor and a path mean one file.
    info->st_ino = at->second.file->inode;
    info->st_size = static_cast<off_t>(at->second.file->bytes.size());
    return 0;
}

int MemoryFiles::stat(const std::string& path, struct stat* info)
{
    if (crashed())
        return -EIO;
    return describe(path, info) ? 0 : -ENOENT;
}

// There are no symbolic links here, so both calls see the same.
int MemoryFiles::lstat(const std::string& path, struct stat* info) { return stat(path, info); }

int MemoryFiles::renameNoReplace(const std::string& from, const std::string& to)
{
    if (!alive())
        return -EIO;
    if (m_noReplaceRefused)
        return -EPERM;
    struct stat info;
    const auto file = m_files.find(from);
    // Folders have no entry in m_files, so a folder as the source is found only by describe and
    // cannot be moved.
    if (file == m_files.end())
        return describe(from, &info) ? -EISDIR : -ENOENT;
    if (describe(to, &info))
        return -EEXIST;
    // Taken out before the erase, which ends the iterator. The File itself stays the same, so
    // descriptors open on it go on working under the new name.
    std::shared_ptr<File> moved = std::move(file->second);
    m_files.erase(file);
    m_files.emplace(to, std::move(moved));
    return 0;
}

int MemoryFiles::renameReplacing(const std::string& from, const std::string& to)
{
    if (!alive())
        return -EIO;
    struct stat info;
    const auto file = m_files.find(from);
    if (file == m_files.end())
        return describe(from, &info) ? -EISDIR : -ENOENT;
    if (describe(to, &info) && S_ISDIR(info.st_mode))
        return -EISDIR;
    // Two names of one file: the rename does nothing, as on a real disk.
    const auto target = m_files.find(to);
    if (target != m_files.end() && target->second == file->second)
        return 0;
    std::shared_ptr<File> moved = std::move(file->second);
    m_files.erase(file);
    // Replaces the target's pointer only: the old File lives on while another name or a descriptor
    // holds it.
    m_files[to] = std::move(moved);
    return 0;
}

int MemoryFiles::unlink(const std::string& path)
{
    if (!alive())
        return -EIO;
    struct stat info;
    // Removes the name, not the File, which stays readable through descriptors still open on it.
    if (m_files.erase(path))
        return 0;
    return describe(path, &info) ? -EISDIR : -ENOENT;
}

int MemoryFiles::chmod(const std::string& path, mode_t mode)
{
    if (!alive())
        return -EIO;
    const auto file = m_files.find(path);
    if (file == m_files.end())
        return -ENOENT;
    file->second->mode = mode & 07777;
    return 0;
}

int MemoryFiles::fchmod(int fd, mode_t mode)
{
    if (!alive())
        return -EIO;
    const auto at = m_open.find(fd);
    if (at == m_open.end())
        return -EBADF;
    at->second.file->mode = mode & 07777;
    return 0;
}

int MemoryFiles::link(const std::string& from, const std::string& to)
{
    if (!alive())
        return -EIO;
    if (m_linksRefused)
        return -EPERM;
    struct stat info;
    const auto file = m_files.find(from);
    if (file == m_files.end())
        return describe(from, &info) ? -EPERM : -ENOENT;
    if (describe(to, &info))
        return -EEXIST;
    // Both names now share one File, so a write or a change of mode through either shows in the
    // other.
    m_files.emplace(to, file->second);
    return 0;
}

int MemoryFiles::linkUnnamed(int fd, const std::string& path)
{
    if (!alive())
        return -EIO;
    const auto at = m_open.find(fd);
    if (at == m_open.end())
        return -EBADF;
    struct stat info;
    if (describe(path, &info))
        return -EEXIST;
    // From here the file survives crashEnds, since a name holds it besides the descriptor, which
    // stays open.
    m_files.emplace(path, at->second.file);
    return 0;
}

int MemoryFiles::fdatasync(int fd)
{
    // There is nothing to flush, but the call counts as a change, so a crash point can fall on it;
    // syncFolder does the same.
    if (!alive())
        return -EIO;
    return m_open.count(fd) ? 0 : -EBADF;
}

int MemoryFiles::syncFolder(const std::string& path)
{
    if (!alive())
        return -EIO;
    return isFolder(path) ? 0 : -ENOENT;
}

int MemoryFiles::listFolder(const std::string& path, std::vector<std::string>& names)
{
    if (crashed())
        return -EIO;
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
        // Paths below one subfolder share a prefix and so lie side by side, which makes a look at
        // the last entry enough: /d/a/x, /d/a/y and /d/b list /d as a, b.
        if (entry != last)
            names.push_back(entry);
        last = entry;
    }
    return 0;
}

} // namespace ombrix::fuzz

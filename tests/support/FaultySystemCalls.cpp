/*
 * Passes file calls on to SystemCalls, but makes chosen ones fail once a test has armed a fault.
 * Injected errors come back as negative errno values, except refused memory, which is thrown as
 * bad_alloc. Opening records the path behind each descriptor and closing drops it, which is how a
 * read is matched to the path it should fail for. An armed fault lasts until disarm or a new
 * setting, while an action set for a rename runs once.
 */
#include "support/FaultySystemCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <new>

namespace ombrix::test {

// The open descriptors and the count of bytes written are kept, as they describe what has really
// happened. m_goodReads needs no reset, since read ignores it while m_readError is 0.
void FaultySystemCalls::disarm()
{
    m_writeLimit = static_cast<std::size_t>(-1);
    m_writeError = 0;
    m_readFault.clear();
    m_readError = 0;
    m_readRefusesMemory = false;
    m_deniedFolder.clear();
    m_vanishing.clear();
    m_beforeRename.clear();
    m_unnamedRefused = false;
    m_linkError = 0;
    m_noReplaceRefused = false;
    m_syncError = 0;
}

// The limit is a running total over all files. With 100 bytes already written and bytes at 50 it
// becomes 150: a write of 80 is cut to 50, and the next one fails with err.
void FaultySystemCalls::failWritesAfter(std::size_t bytes, int err)
{
    m_writeLimit = m_written + bytes;
    m_writeError = err;
}

// The path must be spelled as it is passed to open, since read compares the text. The good reads
// are shared by all descriptors on that path.
void FaultySystemCalls::failReadsOf(const std::string& path, int goodReads, int err)
{
    m_readFault = path;
    m_goodReads = goodReads;
    m_readError = err;
    m_readRefusesMemory = false;
}

void FaultySystemCalls::refuseMemoryAtReadOf(const std::string& path, int goodReads)
{
    failReadsOf(path, goodReads);
    // Set after failReadsOf, which clears it.
    m_readRefusesMemory = true;
}

void FaultySystemCalls::denyWritesIn(const std::string& folder)
{
    m_deniedFolder = folder;
    // Trailing slashes go because denied compares with a folder that has none; the size test keeps
    // the root "/".
    while (m_deniedFolder.size() > 1 && m_deniedFolder.back() == '/')
        m_deniedFolder.pop_back();
}

void FaultySystemCalls::vanishBeforeRename(const std::string& path) { m_vanishing = path; }

void FaultySystemCalls::beforeRenameTo(const std::string& path, std::function<void()> action)
{
    m_beforeRename[path] = std::move(action);
}

void FaultySystemCalls::runBeforeRename(const std::string& to)
{
    const auto action = m_beforeRename.find(to);
    if (action == m_beforeRename.end())
        return;
    // Moved out and erased before the call, so the action can set another one for the same path
    // without it being lost or run at once.
    const std::function<void()> once = std::move(action->second);
    m_beforeRename.erase(action);
    once();
}

// Compares the text before the last slash, so files in subfolders are not denied. "/t/a" gives
// "/t", "/a" gives "/" because of the minimum length 1, and "a" gives ".".
bool FaultySystemCalls::denied(const std::string& path) const
{
    if (m_deniedFolder.empty())
        return false;
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, std::max<std::size_t>(slash, 1));
    return folder == m_deniedFolder;
}

int FaultySystemCalls::open(const std::string& path, int flags, mode_t mode)
{
    // Opens that only read pass through. A denied open returns before the real call, so nothing is
    // created or truncated.
    if ((flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) && denied(path))
        return -EACCES;
    const int fd = SystemCalls::open(path, flags, mode);
    if (fd >= 0)
        m_open[fd] = path;
    return fd;
}

long FaultySystemCalls::read(int fd, void* buffer, unsigned long size)
{
    const auto file = m_open.find(fd);
    if (m_readError && file != m_open.end() && file->second == m_readFault) {
        // The count stays at 0 once it gets there, so every later read of the path fails too.
        if (m_goodReads == 0 && m_readRefusesMemory)
            throw std::bad_alloc();
        if (m_goodReads == 0)
            return -m_readError;
        --m_goodReads;
    }
    return SystemCalls::read(fd, buffer, size);
}

long FaultySystemCalls::write(int fd, const void* buffer, unsigned long size)
{
    if (m_writeError) {
        if (m_written >= m_writeLimit)
            return -m_writeError;
        // Gives a short write up to the limit; only the write after it returns the error.
        size = std::min<unsigned long>(size, m_writeLimit - m_written);
    }
    const long n = SystemCalls::write(fd, buffer, size);
    if (n > 0)
        m_written += static_cast<std::size_t>(n);
    return n;
}

int FaultySystemCalls::close(int fd)
{
    m_open.erase(fd);
    return SystemCalls::close(fd);
}

int FaultySystemCalls::renameNoReplace(const std::string& from, const std::string& to)
{
    if (denied(from) || denied(to))
        return -EACCES;
    // Really removes the source, so the rename below fails with the system's own error. The global
    // unlink is called so that denied has no say.
    if (!m_vanishing.empty() && from == m_vanishing)
        ::unlink(from.c_str());
    runBeforeRename(to);
    // Checked after the action has run, so its effects are there even when the rename is refused.
    if (m_noReplaceRefused)
        return m_linkError ? -m_linkError : -EPERM;
    return SystemCalls::renameNoReplace(from, to);
}

int FaultySystemCalls::renameReplacing(const std::string& from, const std::string& to)
{
    if (denied(from) || denied(to))
        return -EACCES;
    if (!m_vanishing.empty() && from == m_vanishing)
        ::unlink(from.c_str());
    runBeforeRename(to);
    return SystemCalls::renameReplacing(from, to);
}

int FaultySystemCalls::unlink(const std::string& path)
{
    if (denied(path))
        return -EACCES;
    return SystemCalls::unlink(path);
}

int FaultySystemCalls::chmod(const std::string& path, mode_t mode)
{
    if (denied(path))
        return -EACCES;
    return SystemCalls::chmod(path, mode);
}

} // namespace ombrix::test

namespace ombrix::test {

int FaultySystemCalls::link(const std::string& from, const std::string& to)
{
    // Only the target's folder matters, as a link leaves the source's folder unchanged.
    if (denied(to))
        return -EACCES;
    if (!m_vanishing.empty() && from == m_vanishing)
        ::unlink(from.c_str());
    if (m_linkError)
        return -m_linkError;
    return SystemCalls::link(from, to);
}

int FaultySystemCalls::fdatasync(int fd)
{
    if (m_syncError)
        return -m_syncError;
    // Counts syncs that are passed on, not those refused above.
    ++m_dataSyncs;
    return SystemCalls::fdatasync(fd);
}

int FaultySystemCalls::syncFolder(const std::string& path)
{
    if (m_syncError)
        return -m_syncError;
    m_foldersSynced.push_back(path);
    return SystemCalls::syncFolder(path);
}

int FaultySystemCalls::openUnnamed(const std::string& folder, mode_t mode)
{
    if (m_unnamedRefused)
        return -EOPNOTSUPP;
    // The "/x" stands for any name in the folder, because denied looks at a path's parent.
    if (denied(folder + "/x"))
        return -EACCES;
    const int fd = SystemCalls::openUnnamed(folder, mode);
    // The file has no name of its own, so its folder is recorded as the path.
    if (fd >= 0)
        m_open[fd] = folder;
    return fd;
}

int FaultySystemCalls::linkUnnamed(int fd, const std::string& path)
{
    if (denied(path))
        return -EACCES;
    return SystemCalls::linkUnnamed(fd, path);
}

} // namespace ombrix::test

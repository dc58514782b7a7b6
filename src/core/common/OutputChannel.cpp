#include "core/common/OutputChannel.h"

#include "core/common/EncodingDetector.h"
#include "core/common/Failure.h"
#include "core/common/FilePaths.h"
#include "core/common/RegularFile.h"
#include "core/common/OutputsInPlace.h"
#include "core/common/SystemCalls.h"
#include "core/common/TemporaryFiles.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace ombrix {

namespace {

// The mode of a newly created file: every read and write bit less the umask.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

bool OutputChannel::Place::sameAs(const Place& other) const
{
    if (exists && other.holds(device, inode))
        return true;
    return folderDevice == other.folderDevice && folderInode == other.folderInode && name == other.name;
}

OutputChannel::Place OutputChannel::lookUp(SystemCalls& sys, const std::string& native)
{
    Place place;
    place.native = native;
    struct stat info;
    int r = sys.stat(native, &info);
    if (r == 0) {
        if (!S_ISREG(info.st_mode))
            throw Failure(ErrorKind::PathFileAccess, native, S_ISDIR(info.st_mode) ? EISDIR : 0);
        place.exists = true;
        place.device = info.st_dev;
        place.inode = info.st_ino;
    } else if (r != -ENOENT) {
        throw systemFailure(sys, -r, native);
    }
    const std::string folder = parentFolder(native);
    r = sys.stat(folder, &info);
    if (r < 0)
        throw systemFailure(sys, -r, native);
    if (!S_ISDIR(info.st_mode))
        throw Failure(ErrorKind::PathNotFound, native, ENOTDIR);
    place.folderDevice = info.st_dev;
    place.folderInode = info.st_ino;
    place.name = native.substr(native.find_last_of('/') + 1);
    return place;
}

OutputChannel::OutputChannel(SystemCalls& calls, Place place, LineEnd lineEnd)
    : m_calls(calls), m_place(std::move(place)), m_lineEnd(lineEnd), m_endBytes(lineEnd == LineEnd::Lf ? "\n" : "\r\n")
{
    SystemCalls& sys = m_calls;
    if (m_place.exists) {
        // The earlier file is replaced only where it could be written over:
        // one without any write permission, or that the system will not open
        // for writing, stays and fails the run as it would fail writing.
        struct stat info;
        const int r = sys.stat(m_place.native, &info);
        if (r == 0 && (info.st_mode & 0222) == 0)
            throw Failure(ErrorKind::PathFileAccess, m_place.native, EACCES);
        const int fd = sys.open(m_place.native, O_WRONLY | O_NONBLOCK, 0);
        if (fd < 0)
            throw systemFailure(m_calls, -fd, m_place.native);
        sys.close(fd);
    }
    createTemporary();
    m_pending.reserve(kWriteBlock + 1024);
}

void OutputChannel::createTemporary()
{
    const std::string folder = parentFolder(m_place.native);
    removeLeftoverTemporaryFiles(m_calls, folder);
    // Readable by the owner alone while it is written.
    const int fd = m_calls.openUnnamed(folder, 0600);
    if (fd >= 0) {
        m_fd = fd;
        return;
    }
    // Any refusal is left to the named file to report, with its own kind.
    createNamedTemporary(folder);
}

void OutputChannel::createNamedTemporary(const std::string& folder)
{
    // A name taken already is tried again with another random part.
    for (int attempt = 0;; ++attempt) {
        const std::string path = newTemporaryPath(m_calls, folder);
        struct stat info;
        try {
            m_fd = openRegularFile(m_calls, path, O_WRONLY | O_CREAT | O_EXCL, info, 0600);
            m_temporary = path;
            m_watched.start(path);
            return;
        } catch (const Failure&) {
            struct stat taken;
            if (attempt >= 20 || m_calls.lstat(path, &taken) != 0)
                throw;
        }
    }
}

OutputChannel::~OutputChannel()
{
    if (m_inPlace)
        return;
    SystemCalls& sys = m_calls;
    if (m_fd >= 0)
        sys.close(m_fd);
    if (!m_temporary.empty())
        sys.unlink(m_temporary);
}

void OutputChannel::writeByteOrderMark() { m_pending.append(kUtf8ByteOrderMark); }

void OutputChannel::writeLines(const char* bytes, std::size_t size)
{
    const char* end = bytes + size;
    while (bytes < end) {
        const std::size_t room = kWriteBlock - m_pending.size();
        const std::size_t piece = std::min(room, static_cast<std::size_t>(end - bytes));
        m_pending.append(bytes, piece);
        bytes += piece;
        if (m_pending.size() >= kWriteBlock)
            writeWholeBlocks();
    }
}

// The output goes to the system in whole blocks, each as soon as it is full,
// so that every write starts on a block boundary of the file: a write that
// starts inside the page the write before it ended in costs the system
// noticeably more.
void OutputChannel::writeWholeBlocks()
{
    const std::size_t whole = m_pending.size() - m_pending.size() % kWriteBlock;
    writePending(whole);
    m_pending.erase(0, whole);
}

void OutputChannel::flush()
{
    writePending(m_pending.size());
    m_pending.clear();
}

void OutputChannel::putInPlace() { putInPlaceTogether(m_calls, {this}); }

void OutputChannel::makeReady()
{
    if (m_ready || m_inPlace)
        return;
    flush();
    SystemCalls& sys = m_calls;
    struct stat earlier;
    const bool replacing = sys.stat(m_place.native, &earlier) == 0 && S_ISREG(earlier.st_mode);
    // A file system that keeps no modes (a FAT stick) refuses the change;
    // the output is no worse for that.
    sys.fchmod(m_fd, replacing ? earlier.st_mode & 0777 : newFileMode());
    if (replacing) {
        const int synced = sys.fdatasync(m_fd);
        if (synced < 0 && synced != -EINVAL)
            throw systemFailure(m_calls, -synced, m_place.native);
    }
    if (m_temporary.empty()) {
        const std::string folder = parentFolder(m_place.native);
        for (int attempt = 0;; ++attempt) {
            const std::string path = newTemporaryPath(m_calls, folder);
            const int r = sys.linkUnnamed(m_fd, path);
            if (r == 0) {
                m_temporary = path;
                m_watched.start(path);
                break;
            }
            if (r != -EEXIST || attempt >= 20)
                throw systemFailure(m_calls, -r, m_place.native);
        }
    }
    // Some file systems report a failed write only when the file is closed.
    const int closed = sys.close(m_fd);
    m_fd = -1;
    if (closed < 0)
        throw systemFailure(m_calls, -closed, m_place.native);
    m_ready = true;
}

void OutputChannel::takeName()
{
    if (m_inPlace)
        return;
    makeReady();
    const int r = m_calls.renameReplacing(m_temporary, m_place.native);
    if (r < 0)
        throw systemFailure(m_calls, -r, m_place.native);
    m_watched.stop();
    m_inPlace = true;
}

// Writes the first count bytes of what is gathered. A failure drops all of
// it, so that nothing tries those bytes again.
void OutputChannel::writePending(std::size_t count)
{
    std::size_t done = 0;
    int err = 0;
    while (done < count) {
        const long n = m_calls.write(m_fd, m_pending.data() + done, count - done);
        if (n < 0) {
            err = static_cast<int>(-n);
            break;
        }
        if (n == 0) {
            err = ENOSPC;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (err) {
        m_pending.clear();
        throw systemFailure(m_calls, err, m_place.native);
    }
}

} // namespace ombrix

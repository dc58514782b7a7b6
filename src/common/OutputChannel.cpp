#include "common/OutputChannel.h"

#include "common/Failure.h"
#include "common/FilePaths.h"
#include "common/RegularFile.h"
#include "common/SystemCalls.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace ombrix {

OutputChannel::OutputChannel(const std::string& native, LineEnd lineEnd)
    : m_native(native), m_lineEnd(lineEnd), m_endBytes(lineEnd == LineEnd::Lf ? "\n" : "\r\n")
{
    struct stat info;
    m_fd = openRegularFile(native, O_WRONLY | O_CREAT | O_TRUNC, info);
    m_device = info.st_dev;
    m_inode = info.st_ino;
    m_pending.reserve(kWriteBlock + 1024);
}

OutputChannel::~OutputChannel()
{
    try {
        flush();
    } catch (const Failure&) {
        // The run that wrote this has already failed or been reported.
    }
    SystemCalls::current().close(m_fd);
}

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

// Writes the first count bytes of what is gathered. A failure drops all of
// it, so that closing the channel does not try those bytes again.
void OutputChannel::writePending(std::size_t count)
{
    std::size_t done = 0;
    int err = 0;
    while (done < count) {
        const long n = SystemCalls::current().write(m_fd, m_pending.data() + done, count - done);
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
        throw Failure(errorKindFor(err, m_native));
    }
}

} // namespace ombrix

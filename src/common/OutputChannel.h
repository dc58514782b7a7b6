#pragma once

#include "common/LineEnd.h"

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace ombrix {

// A text file opened for writing on a channel. Lines are gathered and handed
// to the system in whole blocks; every line written ends with the channel's
// line end.
// Failures are thrown as Failure with their error kind.
class OutputChannel {
public:
    static constexpr std::size_t kWriteBlock = 128 * 1024;

    // Creates or empties the file at native (a path the system takes as is).
    OutputChannel(const std::string& native, LineEnd lineEnd);
    // Hands over what is still gathered; a failure then is not reported, since
    // the run that wrote it has already failed or been reported.
    ~OutputChannel();
    OutputChannel(const OutputChannel&) = delete;
    OutputChannel& operator=(const OutputChannel&) = delete;

    dev_t device() const { return m_device; }
    ino_t inode() const { return m_inode; }
    LineEnd lineEnd() const { return m_lineEnd; }

    void writeLine(std::string_view line)
    {
        m_pending.append(line);
        m_pending.append(m_endBytes);
        if (m_pending.size() >= kWriteBlock)
            writeWholeBlocks();
    }
    // Writes bytes that are whole lines, each already ending as writeLine
    // would end it.
    void writeLines(const char* bytes, std::size_t size);
    // Hands everything gathered to the system, so that a write failure is
    // reported before the run claims success.
    void flush();

private:
    void writeWholeBlocks();
    void writePending(std::size_t count);

    int m_fd = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    std::string m_native;
    LineEnd m_lineEnd;
    std::string_view m_endBytes;
    std::string m_pending;
};

} // namespace ombrix

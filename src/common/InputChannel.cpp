#include "common/InputChannel.h"

#include "common/Failure.h"
#include "common/FilePaths.h"
#include "common/OutputChannel.h"
#include "common/RegularFile.h"
#include "common/SystemCalls.h"

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace ombrix {

namespace {

constexpr std::size_t kReadBlock = 128 * 1024;
// How far past the offset of a jump back its block reaches.
constexpr std::size_t kSeekAhead = 16 * 1024;

} // namespace

InputChannel::InputChannel(const std::string& native) : m_native(native)
{
    struct stat info;
    m_fd = openRegularFile(native, O_RDONLY, info);
    m_device = info.st_dev;
    m_inode = info.st_ino;
    m_buffer.resize(kReadBlock);
}

InputChannel::~InputChannel() { SystemCalls::current().close(m_fd); }

bool InputChannel::fill()
{
    if (m_exhausted)
        return false;
    m_bufferStart += m_len;
    m_pos = 0;
    m_len = 0;
    const long n = SystemCalls::current().read(m_fd, m_buffer.data(), m_buffer.size());
    if (n < 0)
        throw Failure(errorKindFor(static_cast<int>(-n), m_native));
    if (n == 0) {
        m_exhausted = true;
        return false;
    }
    m_len = static_cast<std::size_t>(n);
    return true;
}

bool InputChannel::atEnd() { return m_pos >= m_len && !fill(); }

// Nearly every line lies in the buffer together with the byte after its CR:
// such a line is taken from the buffer as it lies there.
inline bool InputChannel::takeBufferedLine(std::string_view& line)
{
    if (m_pos >= m_len) [[unlikely]]
        return false;
    const char* start = m_buffer.data() + m_pos;
    const std::size_t avail = m_len - m_pos;
    const char* cr = static_cast<const char*>(std::memchr(start, '\r', avail));
    if (!cr || cr + 1 == start + avail) [[unlikely]]
        return false;
    const std::size_t n = static_cast<std::size_t>(cr - start);
    m_pos += n + 1;
    if (m_buffer[m_pos] == '\n')
        ++m_pos;
    line = std::string_view(start, n);
    return true;
}

void InputChannel::readLine(std::string& line)
{
    std::string_view buffered;
    if (takeBufferedLine(buffered)) [[likely]] {
        line.assign(buffered);
        return;
    }
    line.clear();
    if (m_pos >= m_len && !fill())
        throw Failure(ErrorKind::InputPastEnd);
    for (;;) {
        if (m_pos >= m_len && !fill())
            return; // a last line without a line end
        const char* start = m_buffer.data() + m_pos;
        const std::size_t avail = m_len - m_pos;
        const char* cr = static_cast<const char*>(std::memchr(start, '\r', avail));
        if (!cr) {
            line.append(start, avail);
            m_pos = m_len;
            continue;
        }
        const std::size_t n = static_cast<std::size_t>(cr - start);
        line.append(start, n);
        m_pos += n + 1;
        if (m_pos >= m_len && !fill())
            return;
        if (m_buffer[m_pos] == '\n')
            ++m_pos;
        return;
    }
}

bool InputChannel::readLineView(std::string_view& line, std::string& storage)
{
    if (takeBufferedLine(line)) [[likely]]
        return true;
    if (m_pos >= m_len && !fill())
        return false;
    readLine(storage);
    line = storage;
    return true;
}

// In front of the buffer's first mark, the whole lines from the buffer
// position on are passed over at once.
void InputChannel::passWholeLines(const char* stop)
{
    const char* base = m_buffer.data();
    const char* start = base + m_pos;
    const char* cr = static_cast<const char*>(::memrchr(start, '\r', static_cast<std::size_t>(stop - start)));
    // A CR that is the last byte of the buffer may have its LF in the next
    // block; its line is read as usual.
    if (cr && cr + 1 == base + m_len)
        cr = static_cast<const char*>(::memrchr(start, '\r', static_cast<std::size_t>(cr - start)));
    if (!cr)
        return;
    m_pos = static_cast<std::size_t>(cr + 1 - base);
    if (m_pos < m_len && base[m_pos] == '\n')
        ++m_pos;
}

// Where every line end from the buffer position to the last one in front of
// stop is CR LF, the lines are copied as one run of bytes, since writeLine
// would write those very bytes.
void InputChannel::copyWholeCrLfLines(OutputChannel& out, const char* stop)
{
    const char* base = m_buffer.data();
    const char* start = base + m_pos;
    const char* end = base + m_len;
    const char* lastCr = static_cast<const char*>(::memrchr(start, '\r', static_cast<std::size_t>(stop - start)));
    if (lastCr && lastCr + 1 == end)
        lastCr = static_cast<const char*>(::memrchr(start, '\r', static_cast<std::size_t>(lastCr - start)));
    if (!lastCr || lastCr[1] != '\n')
        return;
    // Written so that the compiler checks many bytes at a time.
    const std::size_t n = static_cast<std::size_t>(lastCr - start);
    unsigned char loneCr = 0;
    for (std::size_t i = 0; i < n; ++i)
        loneCr |= static_cast<unsigned char>((start[i] == '\r') & (start[i + 1] != '\n'));
    if (loneCr)
        return;
    const char* runEnd = lastCr + 2;
    out.writeLines(start, static_cast<std::size_t>(runEnd - start));
    m_pos = static_cast<std::size_t>(runEnd - base);
}

// In front of the buffer's first mark, the whole lines from the buffer
// position on go straight from the buffer to the output, each as writeLine
// writes it.
void InputChannel::copyWholeLines(OutputChannel& out, const char* stop)
{
    copyWholeCrLfLines(out, stop);
    const char* base = m_buffer.data();
    const char* end = base + m_len;
    while (m_pos < m_len) {
        const char* start = base + m_pos;
        const char* cr = static_cast<const char*>(std::memchr(start, '\r', static_cast<std::size_t>(stop - start)));
        // A CR that is the last byte of the buffer may have its LF in the
        // next block.
        if (!cr || cr + 1 == end)
            return;
        m_pos = static_cast<std::size_t>(cr + 1 - base);
        if (base[m_pos] == '\n')
            ++m_pos;
        out.writeLine(std::string_view(start, static_cast<std::size_t>(cr - start)));
    }
}

bool InputChannel::readLineHolding(char mark, std::string& line, unsigned long long& lineStart, OutputChannel* out)
{
    const bool lineByLine = mark == '\r' || mark == '\n';
    for (;;) {
        if (m_pos >= m_len && !fill())
            return false;
        const char* hit = nullptr;
        if (!lineByLine) {
            // m_pos is the start of a line. The line holding the mark, or the
            // last line of the buffer, is read as usual.
            const char* base = m_buffer.data();
            hit = static_cast<const char*>(std::memchr(base + m_pos, mark, m_len - m_pos));
            const char* stop = hit ? hit : base + m_len;
            if (out)
                copyWholeLines(*out, stop);
            else
                passWholeLines(stop);
            if (m_pos >= m_len)
                continue;
        }
        lineStart = m_bufferStart + m_pos;
        readLine(line);
        if (hit || line.find(mark) != std::string::npos)
            return true;
        if (out)
            out->writeLine(line);
    }
}

void InputChannel::seekLine(unsigned long long offset)
{
    // A jump within what is buffered needs no system call.
    if (offset >= m_bufferStart && offset - m_bufferStart <= m_len) {
        m_pos = static_cast<std::size_t>(offset - m_bufferStart);
        return;
    }
    SystemCalls& sys = SystemCalls::current();
    // A jump back is read with what lies in front of it, so that the jumps
    // back that tend to follow (items asked for in falling order) find their
    // lines buffered; the block reaches a little past the offset.
    if (offset < m_bufferStart) {
        const unsigned long long start = offset + kSeekAhead > kReadBlock ? offset + kSeekAhead - kReadBlock : 0;
        const long long at = sys.seek(m_fd, static_cast<long long>(start));
        if (at < 0)
            throw Failure(errorKindFor(static_cast<int>(-at), m_native));
        const long n = sys.read(m_fd, m_buffer.data(), m_buffer.size());
        if (n < 0)
            throw Failure(errorKindFor(static_cast<int>(-n), m_native));
        m_bufferStart = start;
        m_len = static_cast<std::size_t>(n);
        m_exhausted = false;
        if (offset - start <= m_len) {
            m_pos = static_cast<std::size_t>(offset - start);
            return;
        }
    }
    const long long at = sys.seek(m_fd, static_cast<long long>(offset));
    if (at < 0)
        throw Failure(errorKindFor(static_cast<int>(-at), m_native));
    m_bufferStart = offset;
    m_pos = 0;
    m_len = 0;
    m_exhausted = false;
}

} // namespace ombrix

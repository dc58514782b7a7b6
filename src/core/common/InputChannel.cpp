#include "core/common/InputChannel.h"

#include "core/common/Failure.h"
#include "core/common/FilePaths.h"
#include "core/common/OutputChannel.h"
#include "core/common/RegularFile.h"
#include "core/common/SystemCalls.h"
#include "core/common/Windows1252Fit.h"

#include <algorithm>
#include <functional>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>

namespace ombrix {

namespace {

constexpr std::size_t kReadBlock = 128 * 1024;
// A line that lies whole in the buffer is never cut.
static_assert(InputChannel::kKeptLine >= kReadBlock);
// How far past the offset of a jump back its block reaches.
constexpr std::size_t kSeekAhead = 16 * 1024;

} // namespace

InputChannel::InputChannel(const std::string& native) : m_native(native), m_buffer(kReadBlock)
{
    struct stat info;
    m_fd = openRegularFile(native, O_RDONLY, info);
    m_device = info.st_dev;
    m_inode = info.st_ino;
    try {
        decideForm();
    } catch (...) {
        SystemCalls::current().close(m_fd);
        throw;
    }
}

// Hands the file from offset on to take, block by block, in a pass of its
// own that does not move the reading position, until take says no more.
void InputChannel::readPass(unsigned long long offset, char* block,
                            const std::function<bool(std::string_view)>& take)
{
    SystemCalls& sys = SystemCalls::current();
    for (;;) {
        const long n = sys.readAt(m_fd, block, kReadBlock, static_cast<long long>(offset));
        if (n < 0)
            throw systemFailure(static_cast<int>(-n), m_native);
        if (n == 0 || !take(std::string_view(block, static_cast<std::size_t>(n))))
            return;
        offset += static_cast<unsigned long long>(n);
    }
}

// Reads the file until its form is decided, before the lines are read.
void InputChannel::decideForm()
{
    EncodingDetector detector;
    readPass(0, m_buffer.data(), [&](std::string_view block) {
        detector.feed(block);
        return !detector.decided();
    });
    m_form = detector.finish();
    m_textStart = m_form.byteOrderMark ? kUtf8ByteOrderMark.size() : 0;
    if (m_textStart > 0)
        seekLine(m_textStart);
}

std::optional<Windows1252Lack> InputChannel::firstWindows1252Lack()
{
    ReadBuffer block(kReadBlock);
    Windows1252Fit fit;
    readPass(m_textStart, block.data(), [&](std::string_view text) {
        fit.feed(text);
        return fit.fitsSoFar();
    });
    return fit.finish();
}

InputChannel::~InputChannel() { SystemCalls::current().close(m_fd); }

bool InputChannel::fill()
{
    if (m_exhausted)
        return false;
    m_bufferStart += m_len;
    m_pos = 0;
    m_len = 0;
    forgetLineEnds();
    const long n = SystemCalls::current().read(m_fd, m_buffer.data(), m_buffer.size());
    if (n < 0)
        throw systemFailure(static_cast<int>(-n), m_native);
    if (n == 0) {
        m_exhausted = true;
        return false;
    }
    m_len = static_cast<std::size_t>(n);
    return true;
}

bool InputChannel::atEnd() { return m_pos >= m_len && !fill(); }

LineEnd InputChannel::lineEnd()
{
    if (!m_lineEndKnown) {
        m_lineEnd = firstLineEnd();
        m_lineEndKnown = true;
    }
    return m_lineEnd;
}

namespace {

// The line end that the first CR or LF in bytes makes, if there is one.
std::optional<LineEnd> lineEndIn(const char* bytes, std::size_t size)
{
    const void* cr = std::memchr(bytes, '\r', size);
    const void* lf = std::memchr(bytes, '\n', cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - bytes) : size);
    if (lf)
        return LineEnd::Lf;
    if (cr)
        return LineEnd::CrLf;
    return std::nullopt;
}

} // namespace

// The first line end of the file decides: a lone LF makes an LF file; a CR,
// alone or with its LF, or no line end at all, a CR LF file.
LineEnd InputChannel::firstLineEnd()
{
    if (m_bufferStart == 0 && m_len == 0)
        fill();
    if (m_bufferStart == 0) {
        if (const auto found = lineEndIn(m_buffer.data(), m_len))
            return *found;
        if (m_exhausted)
            return LineEnd::CrLf;
    }
    // The buffer does not hold the first line end: the file is read from the
    // top apart from the buffer, and the reading goes on where it was.
    SystemCalls& sys = SystemCalls::current();
    ReadBuffer block(kReadBlock);
    std::optional<LineEnd> found;
    long long at = sys.seek(m_fd, 0);
    while (at >= 0 && !found) {
        const long n = sys.read(m_fd, block.data(), block.size());
        if (n < 0)
            throw systemFailure(static_cast<int>(-n), m_native);
        if (n == 0)
            break;
        found = lineEndIn(block.data(), static_cast<std::size_t>(n));
    }
    if (at >= 0)
        at = sys.seek(m_fd, static_cast<long long>(m_bufferStart + m_len));
    if (at < 0)
        throw systemFailure(static_cast<int>(-at), m_native);
    return found.value_or(LineEnd::CrLf);
}

void InputChannel::forgetLineEnds()
{
    m_nextCr = -1;
    m_nextLf = -1;
}

// Offset in the buffer of the first CR or LF from the reading position on;
// m_len when there is none. The next CR and the next LF are kept apart, so
// that a file holding only one of the two is not searched to the end of the
// buffer for the other on every line.
inline std::size_t InputChannel::nextLineEnd()
{
    const auto pos = static_cast<std::ptrdiff_t>(m_pos);
    const char* base = m_buffer.data();
    if (m_nextCr < pos) {
        const void* cr = std::memchr(base + m_pos, '\r', m_len - m_pos);
        m_nextCr = cr ? static_cast<const char*>(cr) - base : static_cast<std::ptrdiff_t>(m_len);
    }
    if (m_nextLf < pos) {
        const void* lf = std::memchr(base + m_pos, '\n', m_len - m_pos);
        m_nextLf = lf ? static_cast<const char*>(lf) - base : static_cast<std::ptrdiff_t>(m_len);
    }
    return static_cast<std::size_t>(std::min(m_nextCr, m_nextLf));
}

// Nearly every line lies in the buffer together with the byte after its line
// end: such a line is taken from the buffer as it lies there.
inline bool InputChannel::takeBufferedLine(std::string_view& line)
{
    if (m_pos >= m_len) [[unlikely]]
        return false;
    const std::size_t end = nextLineEnd();
    // A CR that is the buffer's last byte may have its LF in the next block.
    if (end + 1 >= m_len && (end == m_len || m_buffer[end] == '\r')) [[unlikely]]
        return false;
    line = std::string_view(m_buffer.data() + m_pos, end - m_pos);
    m_pos = end + 1;
    if (m_buffer[end] == '\r' && m_buffer[m_pos] == '\n')
        ++m_pos;
    return true;
}

namespace {

// Up to kKeptLine bytes a line is kept whole; past them its first half stays
// as it is and its second half holds the latest bytes.
void keepPiece(std::string& line, std::string_view piece)
{
    const std::size_t room = InputChannel::kKeptLine - line.size();
    if (piece.size() <= room) [[likely]] {
        line.append(piece);
        return;
    }
    line.append(piece.substr(0, room));
    piece.remove_prefix(room);
    constexpr std::size_t half = InputChannel::kKeptLine / 2;
    if (piece.size() >= half) {
        line.replace(half, half, piece.substr(piece.size() - half));
    } else {
        line.erase(half, piece.size());
        line.append(piece);
    }
}

} // namespace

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
    const unsigned long long start = m_bufferStart + m_pos;
    unsigned long long size = 0;
    for (;;) {
        if (m_pos >= m_len && !fill())
            break; // a last line without a line end
        const std::size_t end = nextLineEnd();
        keepPiece(line, std::string_view(m_buffer.data() + m_pos, end - m_pos));
        size += end - m_pos;
        if (end == m_len) {
            m_pos = m_len;
            continue;
        }
        m_pos = end + 1;
        if (m_buffer[end] == '\r') {
            if (m_pos >= m_len && !fill())
                break;
            if (m_buffer[m_pos] == '\n')
                ++m_pos;
        }
        break;
    }
    if (size > kKeptLine)
        leaveOutMiddle(line, start, size);
}

// The line's kept text holds its first and its last kKeptLine / 2 bytes; the
// place where they meet moves off any UTF-8 character it would cut.
void InputChannel::leaveOutMiddle(std::string& line, unsigned long long lineStart, unsigned long long size)
{
    constexpr std::size_t half = kKeptLine / 2;
    std::size_t headEnd = half;
    std::size_t tailStart = half;
    if (m_form.encoding == TextEncoding::Utf8) {
        headEnd -= cutCharacterTail(std::string_view(line).substr(0, half));
        while (tailStart < half + 3 && (static_cast<unsigned char>(line[tailStart]) & 0xC0) == 0x80)
            ++tailStart;
    }
    const std::size_t tailSize = line.size() - tailStart;
    m_leftOut = LeftOut{headEnd, lineStart + headEnd, lineStart + size - tailSize};
    m_leftOutLine = lineStart;
    line.erase(headEnd, tailStart - headEnd);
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

namespace {

// The last CR or LF in [start, stop), or null.
const char* lastLineEndIn(const char* start, const char* stop)
{
    const std::size_t size = static_cast<std::size_t>(stop - start);
    const char* cr = static_cast<const char*>(::memrchr(start, '\r', size));
    const char* lf = static_cast<const char*>(::memrchr(start, '\n', size));
    if (!cr || !lf)
        return cr ? cr : lf;
    return cr > lf ? cr : lf;
}

} // namespace

// In front of the buffer's first mark, the whole lines from the buffer
// position on are passed over at once.
void InputChannel::passWholeLines(const char* stop)
{
    const char* base = m_buffer.data();
    const char* start = base + m_pos;
    const char* last = lastLineEndIn(start, stop);
    // A CR that is the last byte of the buffer may have its LF in the next
    // block; its line is read as usual.
    if (last && last + 1 == base + m_len && *last == '\r')
        last = lastLineEndIn(start, last);
    if (!last)
        return;
    m_pos = static_cast<std::size_t>(last + 1 - base);
    if (*last == '\r' && m_pos < m_len && base[m_pos] == '\n')
        ++m_pos;
}

// Where every line end from the buffer position up to the last LF in front
// of stop is the output's own, the lines are copied as one run of bytes,
// since writeLine would write those very bytes.
void InputChannel::copyWholeRun(OutputChannel& out, const char* stop)
{
    const char* base = m_buffer.data();
    const char* start = base + m_pos;
    const char* lastLf = static_cast<const char*>(::memrchr(start, '\n', static_cast<std::size_t>(stop - start)));
    if (!lastLf)
        return;
    const std::size_t size = static_cast<std::size_t>(lastLf + 1 - start);
    if (out.lineEnd() == LineEnd::Lf) {
        if (std::memchr(start, '\r', size))
            return;
    } else {
        if (start[0] == '\n')
            return;
        // Each CR followed by an LF and each LF following a CR. Written so
        // that the compiler checks many bytes at a time.
        unsigned char odd = 0;
        for (std::size_t i = 0; i + 1 < size; ++i)
            odd |= static_cast<unsigned char>((start[i] == '\r') ^ (start[i + 1] == '\n'));
        if (odd)
            return;
    }
    out.writeLines(start, size);
    m_pos += size;
}

// In front of the buffer's first mark, the whole lines from the buffer
// position on go straight from the buffer to the output, each as writeLine
// writes it.
void InputChannel::copyWholeLines(OutputChannel& out, const char* stop)
{
    copyWholeRun(out, stop);
    const char* base = m_buffer.data();
    while (m_pos < m_len) {
        const std::size_t end = nextLineEnd();
        // A CR that is the last byte of the buffer may have its LF in the
        // next block.
        if (base + end >= stop || (end + 1 == m_len && base[end] == '\r'))
            return;
        const char* start = base + m_pos;
        m_pos = end + 1;
        if (base[end] == '\r' && base[m_pos] == '\n')
            ++m_pos;
        out.writeLine(std::string_view(start, static_cast<std::size_t>(base + end - start)));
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
        // A mark found in the buffer lies in the line; in a long one it counts
        // only where the text is kept.
        if ((hit && m_leftOutLine != lineStart) || line.find(mark) != std::string::npos)
            return true;
        if (out)
            writeWholeLine(line, lineStart, *out);
    }
}

void InputChannel::writeText(std::string_view text, std::optional<TextEncoding> into, OutputChannel& out)
{
    if (!into) {
        out.writeLines(text.data(), text.size());
        return;
    }
    if (!convertText(text, m_form.encoding, *into, m_converted))
        throw Failure(ErrorKind::InvalidArgument);
    out.writeLines(m_converted.data(), m_converted.size());
}

void InputChannel::readMiddle(const LeftOut& middle, const std::function<void(std::string_view)>& piece)
{
    ReadBuffer block(kReadBlock);
    unsigned long long at = middle.from;
    readPass(at, block.data(), [&](std::string_view bytes) {
        bytes = bytes.substr(0, static_cast<std::size_t>(std::min<unsigned long long>(bytes.size(), middle.to - at)));
        at += bytes.size();
        piece(bytes);
        return at < middle.to;
    });
}

// The bytes left out start and end on whole characters; one that two blocks
// share is converted with the second.
void InputChannel::writeMiddle(const LeftOut& middle, std::optional<TextEncoding> into, OutputChannel& out)
{
    std::string held;
    readMiddle(middle, [&](std::string_view bytes) {
        if (into && m_form.encoding == TextEncoding::Utf8) {
            held.append(bytes);
            const std::size_t whole = held.size() - cutCharacterTail(held);
            writeText(std::string_view(held).substr(0, whole), into, out);
            held.erase(0, whole);
        } else {
            writeText(bytes, into, out);
        }
    });
    // Bytes at the very end that begin no whole character are no text of
    // the encoding: their conversion fails as the whole line's would.
    if (!held.empty())
        writeText(held, into, out);
}

void InputChannel::writeLineAround(std::string_view before, const LeftOut& middle, std::string_view after,
                                   OutputChannel& out, std::optional<TextEncoding> into)
{
    writeText(before, into, out);
    writeMiddle(middle, into, out);
    writeText(after, into, out);
    out.writeLine({});
}

void InputChannel::writeLineLeftOutOrConverted(std::string_view line, unsigned long long lineStart,
                                               OutputChannel& out, std::optional<TextEncoding> into)
{
    if (const std::optional<LeftOut> middle = leftOut(lineStart)) {
        writeLineAround(line.substr(0, middle->at), *middle, line.substr(middle->at), out, into);
        return;
    }
    writeText(line, into, out);
    out.writeLine({});
}

void InputChannel::seekLine(unsigned long long offset)
{
    offset = std::max(offset, m_textStart);
    // A jump within what is buffered needs no system call.
    forgetLineEnds();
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
            throw systemFailure(static_cast<int>(-at), m_native);
        const long n = sys.read(m_fd, m_buffer.data(), m_buffer.size());
        if (n < 0)
            throw systemFailure(static_cast<int>(-n), m_native);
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
        throw systemFailure(static_cast<int>(-at), m_native);
    m_bufferStart = offset;
    m_pos = 0;
    m_len = 0;
    m_exhausted = false;
}

} // namespace ombrix

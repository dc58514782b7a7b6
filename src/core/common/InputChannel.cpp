#include "core/common/InputChannel.h"

#include "core/common/Failure.h"
#include "core/common/FilePaths.h"
#include "core/common/OutputChannel.h"
#include "core/common/ReadBuffer.h"
#include "core/common/RegularFile.h"
#include "core/common/SystemCalls.h"
#include "core/common/WholeLines.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace ombrix {

namespace {

constexpr std::size_t kReadBlock = FilePass::kBlock;
// A line that lies whole in the buffer is never cut.
static_assert(InputChannel::kKeptLine >= kReadBlock);
// How far past the offset of a jump back its block reaches.
constexpr std::size_t kSeekAhead = 16 * 1024;

} // namespace

InputChannel::InputChannel(SystemCalls& calls, const std::string& native)
    : m_sys(calls), m_native(native), m_buffer(kReadBlock)
{
    struct stat info;
    m_fd = openRegularFile(m_sys, native, O_RDONLY, info);
    m_device = info.st_dev;
    m_inode = info.st_ino;
    try {
        open();
    } catch (...) {
        m_sys.close(m_fd);
        throw;
    }
}

InputChannel::~InputChannel() { m_sys.close(m_fd); }

// The file's form and first line end, found before the lines are read.
void InputChannel::open()
{
    const FilePass::Opening opening = pass().open(m_buffer.bytes.data());
    m_form = opening.form;
    m_firstLineEnd = opening.firstLineEnd;
    if (!opening.firstLineEnd && !opening.wholeFile)
        m_lineEndsSeenTo = opening.passedTo;
    m_textStart = m_form.byteOrderMark ? kUtf8ByteOrderMark.size() : 0;
    if (m_textStart > 0)
        seekLine(m_textStart);
}

std::optional<Windows1252Lack> InputChannel::firstWindows1252Lack() { return pass().windows1252Lack(m_textStart); }

// The first line end of the file decides; a file without one is a CR LF file.
LineEnd InputChannel::lineEnd()
{
    if (!m_firstLineEnd && m_lineEndsSeenTo != ~0ULL) {
        ReadBuffer block(kReadBlock);
        m_firstLineEnd = pass().firstLineEnd(m_lineEndsSeenTo, block.data());
        m_lineEndsSeenTo = ~0ULL;
    }
    return m_firstLineEnd.value_or(LineEnd::CrLf);
}

bool InputChannel::fill()
{
    if (m_exhausted)
        return false;
    m_bufferStart += m_buffer.len;
    m_buffer.pos = 0;
    m_buffer.len = 0;
    m_buffer.forgetLineEnds();
    const long n = m_sys.read(m_fd, m_buffer.bytes.data(), m_buffer.bytes.size());
    if (n < 0)
        throw systemFailure(m_sys, static_cast<int>(-n), m_native);
    if (n == 0) {
        m_exhausted = true;
        return false;
    }
    m_buffer.len = static_cast<std::size_t>(n);
    return true;
}

bool InputChannel::atEnd() { return m_buffer.pos >= m_buffer.len && !fill(); }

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
    if (m_buffer.takeLine(buffered)) [[likely]] {
        line.assign(buffered);
        return;
    }
    line.clear();
    LineBuffer& b = m_buffer;
    if (b.pos >= b.len && !fill())
        throw Failure(ErrorKind::InputPastEnd);
    const unsigned long long start = m_bufferStart + b.pos;
    unsigned long long size = 0;
    for (;;) {
        if (b.pos >= b.len && !fill())
            break; // a last line without a line end
        const std::size_t end = b.nextLineEnd();
        keepPiece(line, std::string_view(b.bytes.data() + b.pos, end - b.pos));
        size += end - b.pos;
        if (end == b.len) {
            b.pos = b.len;
            continue;
        }
        b.pos = end + 1;
        if (b.bytes[end] == '\r') {
            if (b.pos >= b.len && !fill())
                break;
            if (b.bytes[b.pos] == '\n')
                ++b.pos;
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

bool InputChannel::readLineViewAcross(std::string_view& line, std::string& storage)
{
    if (m_buffer.pos >= m_buffer.len && !fill())
        return false;
    readLine(storage);
    if (storage.capacity() < storage.size() + kViewSlack)
        storage.reserve(storage.size() + kViewSlack);
    line = storage;
    return true;
}

bool InputChannel::readLineHolding(char mark, std::string& line, unsigned long long& lineStart, OutputChannel* out)
{
    const bool lineByLine = mark == '\r' || mark == '\n';
    for (;;) {
        if (m_buffer.pos >= m_buffer.len && !fill())
            return false;
        const char* hit = nullptr;
        if (!lineByLine) {
            // The reading position is the start of a line. The line holding
            // the mark, or the last line of the buffer, is read as usual.
            const char* base = m_buffer.bytes.data();
            hit = static_cast<const char*>(std::memchr(base + m_buffer.pos, mark, m_buffer.len - m_buffer.pos));
            const char* stop = hit ? hit : base + m_buffer.len;
            if (out)
                copyWholeLines(m_buffer, *out, stop);
            else
                passWholeLines(m_buffer, stop);
            if (m_buffer.pos >= m_buffer.len)
                continue;
        }
        lineStart = m_bufferStart + m_buffer.pos;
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
    pass().run(at, block.data(), [&](std::string_view bytes) {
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
    m_buffer.forgetLineEnds();
    if (offset >= m_bufferStart && offset - m_bufferStart <= m_buffer.len) {
        m_buffer.pos = static_cast<std::size_t>(offset - m_bufferStart);
        return;
    }
    // A jump back is read with what lies in front of it, so that the jumps
    // back that tend to follow (items asked for in falling order) find their
    // lines buffered; the block reaches a little past the offset.
    if (offset < m_bufferStart) {
        const unsigned long long start = offset + kSeekAhead > kReadBlock ? offset + kSeekAhead - kReadBlock : 0;
        const long long at = m_sys.seek(m_fd, static_cast<long long>(start));
        if (at < 0)
            throw systemFailure(m_sys, static_cast<int>(-at), m_native);
        const long n = m_sys.read(m_fd, m_buffer.bytes.data(), m_buffer.bytes.size());
        if (n < 0)
            throw systemFailure(m_sys, static_cast<int>(-n), m_native);
        m_bufferStart = start;
        m_buffer.len = static_cast<std::size_t>(n);
        m_exhausted = false;
        if (offset - start <= m_buffer.len) {
            m_buffer.pos = static_cast<std::size_t>(offset - start);
            return;
        }
    }
    const long long at = m_sys.seek(m_fd, static_cast<long long>(offset));
    if (at < 0)
        throw systemFailure(m_sys, static_cast<int>(-at), m_native);
    m_bufferStart = offset;
    m_buffer.pos = 0;
    m_buffer.len = 0;
    m_exhausted = false;
}

} // namespace ombrix

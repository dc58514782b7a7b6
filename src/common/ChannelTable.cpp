#include "common/ChannelTable.h"

#include "common/Failure.h"
#include "common/FilePaths.h"
#include "common/SystemCalls.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

namespace ombrix {

namespace {

constexpr std::size_t kReadBlock = 128 * 1024;
constexpr std::size_t kWriteBlock = 128 * 1024;
// How far past the offset of a jump back its block reaches.
constexpr std::size_t kSeekAhead = 16 * 1024;

// Kept out of line so that the checks on every read and write stay small.
[[noreturn]] __attribute__((noinline, cold)) void refuseChannel()
{
    throw Failure(ErrorKind::BadFileName);
}

} // namespace

struct ChannelTable::Channel {
    int fd = -1;
    bool forOutput = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::string native;
    // input
    std::vector<char> buffer;
    std::size_t pos = 0;
    std::size_t len = 0;
    unsigned long long bufferStart = 0;
    bool exhausted = false;
    // output
    std::string pending;
};

ChannelTable::ChannelTable() = default;

ChannelTable::~ChannelTable() { closeAll(); }

inline ChannelTable::Channel* ChannelTable::slot(int channel) const
{
    if (static_cast<unsigned>(channel) - 1u >= static_cast<unsigned>(kHighestChannel)) [[unlikely]]
        refuseChannel();
    return m_channels[channel].get();
}

inline ChannelTable::Channel& ChannelTable::openChannel(int channel)
{
    Channel* ch = slot(channel);
    if (!ch) [[unlikely]]
        refuseChannel();
    return *ch;
}

inline const ChannelTable::Channel& ChannelTable::openChannel(int channel) const
{
    const Channel* ch = slot(channel);
    if (!ch) [[unlikely]]
        refuseChannel();
    return *ch;
}

inline ChannelTable::Channel& ChannelTable::input(int channel)
{
    Channel& ch = openChannel(channel);
    if (ch.forOutput) [[unlikely]]
        refuseChannel();
    return ch;
}

inline ChannelTable::Channel& ChannelTable::output(int channel)
{
    Channel& ch = openChannel(channel);
    if (!ch.forOutput) [[unlikely]]
        refuseChannel();
    return ch;
}

bool ChannelTable::isOpen(int channel) const
{
    return channel >= 1 && channel <= kHighestChannel && m_channels[channel];
}

void ChannelTable::refuseIfOpenElsewhere(int channel, dev_t device, ino_t inode, bool forOutput) const
{
    for (int other = 1; other <= kHighestChannel; ++other) {
        const Channel* ch = m_channels[other].get();
        if (other == channel || !ch)
            continue;
        // One file may be read on two channels; any other sharing is refused.
        if ((forOutput || ch->forOutput) && ch->device == device && ch->inode == inode)
            throw Failure(ErrorKind::FileAlreadyOpen);
    }
}

void ChannelTable::openInput(int channel, std::string_view typedPath)
{
    if (slot(channel))
        throw Failure(ErrorKind::FileAlreadyOpen);
    const std::string native = nativePath(typedPath);
    SystemCalls& sys = SystemCalls::current();
    // Non-blocking, so that a FIFO named as input cannot hang the open.
    const int fd = sys.open(native, O_RDONLY | O_NONBLOCK, 0);
    if (fd < 0)
        throw Failure(errorKindFor(-fd, native));
    struct stat info;
    const int r = sys.fstat(fd, &info);
    if (r < 0 || !S_ISREG(info.st_mode)) {
        sys.close(fd);
        throw Failure(r < 0 ? errorKindFor(-r, native) : ErrorKind::PathFileAccess);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    try {
        refuseIfOpenElsewhere(channel, info.st_dev, info.st_ino, false);
    } catch (...) {
        sys.close(fd);
        throw;
    }
    auto ch = std::make_unique<Channel>();
    ch->fd = fd;
    ch->device = info.st_dev;
    ch->inode = info.st_ino;
    ch->native = native;
    ch->buffer.resize(kReadBlock);
    m_channels[channel] = std::move(ch);
}

void ChannelTable::openOutput(int channel, std::string_view typedPath)
{
    if (slot(channel))
        throw Failure(ErrorKind::FileAlreadyOpen);
    const std::string native = nativePath(typedPath);
    SystemCalls& sys = SystemCalls::current();
    // Look before anything is created or emptied: a file open on another
    // channel must stay as it is.
    struct stat info;
    int r = sys.stat(native, &info);
    if (r == 0) {
        if (!S_ISREG(info.st_mode))
            throw Failure(ErrorKind::PathFileAccess);
        refuseIfOpenElsewhere(channel, info.st_dev, info.st_ino, true);
    } else if (r != -ENOENT) {
        throw Failure(errorKindFor(-r, native));
    }
    const int fd = sys.open(native, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK, 0666);
    if (fd < 0)
        throw Failure(errorKindFor(-fd, native));
    r = sys.fstat(fd, &info);
    if (r < 0 || !S_ISREG(info.st_mode)) {
        sys.close(fd);
        throw Failure(r < 0 ? errorKindFor(-r, native) : ErrorKind::PathFileAccess);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    auto ch = std::make_unique<Channel>();
    ch->fd = fd;
    ch->forOutput = true;
    ch->device = info.st_dev;
    ch->inode = info.st_ino;
    ch->native = native;
    ch->pending.reserve(kWriteBlock + 1024);
    m_channels[channel] = std::move(ch);
}

bool ChannelTable::fill(Channel& ch)
{
    if (ch.exhausted)
        return false;
    ch.bufferStart += ch.len;
    ch.pos = 0;
    ch.len = 0;
    const long n = SystemCalls::current().read(ch.fd, ch.buffer.data(), ch.buffer.size());
    if (n < 0)
        throw Failure(errorKindFor(static_cast<int>(-n), ch.native));
    if (n == 0) {
        ch.exhausted = true;
        return false;
    }
    ch.len = static_cast<std::size_t>(n);
    return true;
}

bool ChannelTable::atEnd(int channel)
{
    Channel& ch = input(channel);
    return ch.pos >= ch.len && !fill(ch);
}

// Nearly every line lies in the buffer together with the byte after its CR:
// such a line is taken from the buffer as it lies there.
inline bool ChannelTable::takeBufferedLine(Channel& ch, std::string_view& line)
{
    if (ch.pos >= ch.len) [[unlikely]]
        return false;
    const char* start = ch.buffer.data() + ch.pos;
    const std::size_t avail = ch.len - ch.pos;
    const char* cr = static_cast<const char*>(std::memchr(start, '\r', avail));
    if (!cr || cr + 1 == start + avail) [[unlikely]]
        return false;
    const std::size_t n = static_cast<std::size_t>(cr - start);
    ch.pos += n + 1;
    if (ch.buffer[ch.pos] == '\n')
        ++ch.pos;
    line = std::string_view(start, n);
    return true;
}

void ChannelTable::readLine(int channel, std::string& line)
{
    Channel& ch = input(channel);
    std::string_view buffered;
    if (takeBufferedLine(ch, buffered)) [[likely]] {
        line.assign(buffered);
        return;
    }
    line.clear();
    if (ch.pos >= ch.len && !fill(ch))
        throw Failure(ErrorKind::InputPastEnd);
    for (;;) {
        if (ch.pos >= ch.len && !fill(ch))
            return; // a last line without a line end
        const char* start = ch.buffer.data() + ch.pos;
        const std::size_t avail = ch.len - ch.pos;
        const char* cr = static_cast<const char*>(std::memchr(start, '\r', avail));
        if (!cr) {
            line.append(start, avail);
            ch.pos = ch.len;
            continue;
        }
        const std::size_t n = static_cast<std::size_t>(cr - start);
        line.append(start, n);
        ch.pos += n + 1;
        if (ch.pos >= ch.len && !fill(ch))
            return;
        if (ch.buffer[ch.pos] == '\n')
            ++ch.pos;
        return;
    }
}

bool ChannelTable::readLineView(int channel, std::string_view& line, std::string& storage)
{
    Channel& ch = input(channel);
    if (takeBufferedLine(ch, line)) [[likely]]
        return true;
    if (ch.pos >= ch.len && !fill(ch))
        return false;
    readLine(channel, storage);
    line = storage;
    return true;
}

std::string ChannelTable::readLine(int channel)
{
    std::string line;
    readLine(channel, line);
    return line;
}

bool ChannelTable::readLineHolding(int channel, char mark, std::string& line)
{
    unsigned long long lineStart;
    return readLineHolding(channel, mark, line, lineStart);
}

bool ChannelTable::readLineHolding(int channel, char mark, std::string& line, unsigned long long& lineStart)
{
    return linesBeforeHolding(channel, nullptr, mark, line, lineStart);
}

// In front of the buffer's first mark, the whole lines from the buffer
// position on are passed over at once.
void ChannelTable::passWholeLines(Channel& in, const char* stop)
{
    const char* base = in.buffer.data();
    const char* start = base + in.pos;
    const char* cr = static_cast<const char*>(::memrchr(start, '\r', static_cast<std::size_t>(stop - start)));
    // A CR that is the last byte of the buffer may have its LF in the next
    // block; its line is read as usual.
    if (cr && cr + 1 == base + in.len)
        cr = static_cast<const char*>(::memrchr(start, '\r', static_cast<std::size_t>(cr - start)));
    if (!cr)
        return;
    in.pos = static_cast<std::size_t>(cr + 1 - base);
    if (in.pos < in.len && base[in.pos] == '\n')
        ++in.pos;
}

// Where every line end from the buffer position to the last one in front of
// stop is CR LF, the lines are copied as one run of bytes, since writeLine
// would write those very bytes.
void ChannelTable::copyWholeCrLfLines(Channel& in, Channel& out, const char* stop)
{
    const char* base = in.buffer.data();
    const char* start = base + in.pos;
    const char* end = base + in.len;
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
    const char* from = start;
    while (from < runEnd) {
        const std::size_t room = kWriteBlock - out.pending.size();
        const std::size_t piece = std::min(room, static_cast<std::size_t>(runEnd - from));
        out.pending.append(from, piece);
        from += piece;
        if (out.pending.size() >= kWriteBlock)
            writeWholeBlocks(out);
    }
    in.pos = static_cast<std::size_t>(runEnd - base);
}

// In front of the buffer's first mark, the whole lines from the buffer
// position on go straight from the buffer to the output, each as appendLine
// writes it.
void ChannelTable::copyWholeLines(Channel& in, Channel& out, const char* stop)
{
    copyWholeCrLfLines(in, out, stop);
    const char* base = in.buffer.data();
    const char* end = base + in.len;
    while (in.pos < in.len) {
        const char* start = base + in.pos;
        const char* cr = static_cast<const char*>(std::memchr(start, '\r', static_cast<std::size_t>(stop - start)));
        // A CR that is the last byte of the buffer may have its LF in the
        // next block.
        if (!cr || cr + 1 == end)
            return;
        in.pos = static_cast<std::size_t>(cr + 1 - base);
        if (base[in.pos] == '\n')
            ++in.pos;
        appendLine(out, std::string_view(start, static_cast<std::size_t>(cr - start)));
    }
}

bool ChannelTable::copyLinesBeforeHolding(int from, int to, char mark, std::string& line)
{
    unsigned long long lineStart;
    return copyLinesBeforeHolding(from, to, mark, line, lineStart);
}

bool ChannelTable::copyLinesBeforeHolding(int from, int to, char mark, std::string& line,
                                          unsigned long long& lineStart)
{
    input(from);
    return linesBeforeHolding(from, &output(to), mark, line, lineStart);
}

// Reads to the next line that holds mark; the lines in front of it are
// passed over, or copied to out when there is one.
bool ChannelTable::linesBeforeHolding(int channel, Channel* out, char mark, std::string& line,
                                      unsigned long long& lineStart)
{
    Channel& in = input(channel);
    const bool lineByLine = mark == '\r' || mark == '\n';
    for (;;) {
        if (in.pos >= in.len && !fill(in))
            return false;
        const char* hit = nullptr;
        if (!lineByLine) {
            // in.pos is the start of a line. The line holding the mark, or the
            // last line of the buffer, is read as usual.
            const char* base = in.buffer.data();
            hit = static_cast<const char*>(std::memchr(base + in.pos, mark, in.len - in.pos));
            const char* stop = hit ? hit : base + in.len;
            if (out)
                copyWholeLines(in, *out, stop);
            else
                passWholeLines(in, stop);
            if (in.pos >= in.len)
                continue;
        }
        lineStart = in.bufferStart + in.pos;
        readLine(channel, line);
        if (hit || line.find(mark) != std::string::npos)
            return true;
        if (out)
            appendLine(*out, line);
    }
}

unsigned long long ChannelTable::linePosition(int channel) const
{
    const Channel& ch = openChannel(channel);
    return ch.bufferStart + ch.pos;
}

void ChannelTable::seekLine(int channel, unsigned long long offset)
{
    Channel& ch = input(channel);
    // A jump within what is buffered needs no system call.
    if (offset >= ch.bufferStart && offset - ch.bufferStart <= ch.len) {
        ch.pos = static_cast<std::size_t>(offset - ch.bufferStart);
        return;
    }
    SystemCalls& sys = SystemCalls::current();
    // A jump back is read with what lies in front of it, so that the jumps
    // back that tend to follow (items asked for in falling order) find their
    // lines buffered; the block reaches a little past the offset.
    if (offset < ch.bufferStart) {
        const unsigned long long start = offset + kSeekAhead > kReadBlock ? offset + kSeekAhead - kReadBlock : 0;
        const long long at = sys.seek(ch.fd, static_cast<long long>(start));
        if (at < 0)
            throw Failure(errorKindFor(static_cast<int>(-at), ch.native));
        const long n = sys.read(ch.fd, ch.buffer.data(), ch.buffer.size());
        if (n < 0)
            throw Failure(errorKindFor(static_cast<int>(-n), ch.native));
        ch.bufferStart = start;
        ch.len = static_cast<std::size_t>(n);
        ch.exhausted = false;
        if (offset - start <= ch.len) {
            ch.pos = static_cast<std::size_t>(offset - start);
            return;
        }
    }
    const long long at = sys.seek(ch.fd, static_cast<long long>(offset));
    if (at < 0)
        throw Failure(errorKindFor(static_cast<int>(-at), ch.native));
    ch.bufferStart = offset;
    ch.pos = 0;
    ch.len = 0;
    ch.exhausted = false;
}

void ChannelTable::writeLine(int channel, std::string_view line) { appendLine(output(channel), line); }

void ChannelTable::appendLine(Channel& ch, std::string_view line)
{
    ch.pending.append(line);
    ch.pending.append("\r\n", 2);
    if (ch.pending.size() >= kWriteBlock)
        writeWholeBlocks(ch);
}

// The output goes to the system in whole blocks, each as soon as it is full,
// so that every write starts on a block boundary of the file: a write that
// starts inside the page the write before it ended in costs the system
// noticeably more.
void ChannelTable::writeWholeBlocks(Channel& ch)
{
    const std::size_t whole = ch.pending.size() - ch.pending.size() % kWriteBlock;
    writePending(ch, whole);
    ch.pending.erase(0, whole);
}

void ChannelTable::flush(Channel& ch)
{
    writePending(ch, ch.pending.size());
    ch.pending.clear();
}

// Writes the first count bytes of what is buffered. A failure drops the whole
// buffer, so that closing the channel does not try those bytes again.
void ChannelTable::writePending(Channel& ch, std::size_t count)
{
    std::size_t done = 0;
    int err = 0;
    while (done < count) {
        const long n = SystemCalls::current().write(ch.fd, ch.pending.data() + done, count - done);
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
        ch.pending.clear();
        throw Failure(errorKindFor(err, ch.native));
    }
}

void ChannelTable::flushAll()
{
    for (auto& ch : m_channels)
        if (ch && ch->forOutput)
            flush(*ch);
}

void ChannelTable::close(int channel)
{
    if (channel < 1 || channel > kHighestChannel || !m_channels[channel])
        return;
    Channel& ch = *m_channels[channel];
    if (ch.forOutput) {
        try {
            flush(ch);
        } catch (const Failure&) {
            // The run that wrote this has already failed or been reported.
        }
    }
    SystemCalls::current().close(ch.fd);
    m_channels[channel].reset();
}

void ChannelTable::closeAll()
{
    for (int channel = 1; channel <= kHighestChannel; ++channel)
        close(channel);
}

} // namespace ombrix

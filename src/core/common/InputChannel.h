#pragma once

#include "core/common/EncodingDetector.h"
#include "core/common/FilePass.h"
#include "core/common/LineBuffer.h"
#include "core/common/LineEnd.h"
#include "core/common/OutputChannel.h"
#include "core/common/Windows1252Fit.h"

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ombrix {

class SystemCalls;

// A text file opened for reading on a channel, read in blocks. A line read is
// the bytes up to a line end: CR LF, a lone CR or a lone LF. A last line
// without a line end is still a line, and a line end at the very end of the
// file adds none. Lines are kept as their bytes, a long one only in part (see
// kKeptLine), so that memory stays bounded whatever the file holds. Failures
// are thrown as Failure with their kind.
//
// The file's encoding and its first line end are found when it is opened,
// in one pass over the whole file (which keeps nothing of it): see FilePass.
// A UTF-8 byte-order mark is no part of the text: reading starts after it.
class InputChannel {
public:
    // The most of a line that a read keeps. A longer line is kept as its
    // first and its last kKeptLine / 2 bytes (in UTF-8 without a character
    // cut in two), the middle passed over: what the tools look at lies in a
    // line's first characters (a name, a key, a cell) or at its end (the
    // blanks and the character that come off it), and where a line goes to
    // an output whole, the middle is copied from the file again. A line that
    // lies whole in the read buffer is shorter, so the usual read keeps all.
    static constexpr std::size_t kKeptLine = 128 * 1024;

    // Where the read of a long line left its middle out: the bytes [from, to)
    // of the file stand at the place at of the text kept.
    struct LeftOut {
        std::size_t at = 0;
        unsigned long long from = 0;
        unsigned long long to = 0;
    };
    // True when the read cannot have left anything out of the line it kept as
    // line (which then holds at least kKeptLine - 6 bytes): a test that spares
    // the look-up below for nearly every line.
    static bool keptWhole(std::string_view line) { return line.size() < kKeptLine / 2; }
    // What the read of the line that starts at lineStart left out, if
    // anything; known for the last long line read.
    std::optional<LeftOut> leftOut(unsigned long long lineStart) const
    {
        return m_leftOutLine == lineStart ? m_leftOut : std::nullopt;
    }

    // Opens the regular file at native (a path the system takes as is).
    // Every call on the file goes through calls.
    InputChannel(SystemCalls& calls, const std::string& native);
    ~InputChannel();
    InputChannel(const InputChannel&) = delete;
    InputChannel& operator=(const InputChannel&) = delete;

    dev_t device() const { return m_device; }
    ino_t inode() const { return m_inode; }
    const TextForm& form() const { return m_form; }
    // For a UTF-8 file: where its text first holds what Windows-1252 cannot
    // (see Windows1252Fit), if anywhere. Found out in a pass of its own over
    // the file, which does not move the reading position.
    std::optional<Windows1252Lack> firstWindows1252Lack();

    // The line end of the outputs made from this file: Lf when its first
    // line end is a lone LF, otherwise CrLf. Known from the pass that opened
    // the file unless a byte-order mark ended that pass before the first
    // line end; then found out once, without moving the reading position.
    LineEnd lineEnd();

    // True when nothing is left to read.
    bool atEnd();
    // Reads the next line into line (without its line end), kept as
    // kKeptLine tells; reading past the end fails with kind 62.
    void readLine(std::string& line);
    // Reads the next line as a view: into the buffer when the whole line lies
    // there, otherwise into storage. The view holds until the next read, and
    // kViewSlack bytes past its end may be read (they are not the line's).
    // False, with nothing read, when nothing is left.
    static constexpr std::size_t kViewSlack = ReadBuffer::kSlack;
    bool readLineView(std::string_view& line, std::string& storage)
    {
        if (m_buffer.takeLine(line)) [[likely]]
            return true;
        return readLineViewAcross(line, storage);
    }
    // Reads on to the next line that holds mark (in the part a read keeps)
    // and puts it into line, giving the offset at which it starts; the lines
    // in front of it are passed over, or written whole to out when out is
    // given. False, with every line passed over, when the input ends first.
    bool readLineHolding(char mark, std::string& line, unsigned long long& lineStart, OutputChannel* out);
    // Writes the line that starts at lineStart, of which line was kept, to
    // out whole: what a read left out of it copied from the file, block by
    // block, in its place. With into, the line is carried into that encoding
    // on the way; a character without a form there fails with kind 5.
    void writeWholeLine(std::string_view line, unsigned long long lineStart, OutputChannel& out,
                        std::optional<TextEncoding> into = std::nullopt)
    {
        if (m_leftOutLine == lineStart || into) [[unlikely]]
            writeLineLeftOutOrConverted(line, lineStart, out, into);
        else
            out.writeLine(line);
    }
    // Hands the bytes that a read left out of a line to piece, block by
    // block, in a pass that does not move the reading position.
    void readMiddle(const LeftOut& middle, const std::function<void(std::string_view)>& piece);
    // Writes before, what a read left out of a line, and after, as one line.
    void writeLineAround(std::string_view before, const LeftOut& middle, std::string_view after, OutputChannel& out,
                         std::optional<TextEncoding> into = std::nullopt);
    // Byte offset of the line that the next read returns, and a jump to such
    // an offset. A jump within what is buffered reads nothing again. The
    // text starts after the byte-order mark: a jump in front of it goes to
    // the first line.
    unsigned long long linePosition() const { return m_bufferStart + m_buffer.pos; }
    void seekLine(unsigned long long offset);
    void rewind() { seekLine(0); }

private:
    FilePass pass() { return FilePass(m_sys, m_fd, m_native); }
    // readLineView for a line that does not lie whole in the buffer.
    bool readLineViewAcross(std::string_view& line, std::string& storage);
    void leaveOutMiddle(std::string& line, unsigned long long lineStart, unsigned long long size);
    void writeLineLeftOutOrConverted(std::string_view line, unsigned long long lineStart, OutputChannel& out,
                                     std::optional<TextEncoding> into);
    void writeText(std::string_view text, std::optional<TextEncoding> into, OutputChannel& out);
    void writeMiddle(const LeftOut& middle, std::optional<TextEncoding> into, OutputChannel& out);
    void open();
    bool fill();

    // Every system call of the channel goes through m_sys.
    SystemCalls& m_sys;
    int m_fd = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    std::string m_native;
    LineBuffer m_buffer;
    unsigned long long m_bufferStart = 0;
    bool m_exhausted = false;
    // The first line end, when known; from m_lineEndsSeenTo on the file has
    // not been looked at for one (~0: it has been looked at to its end).
    std::optional<LineEnd> m_firstLineEnd;
    unsigned long long m_lineEndsSeenTo = ~0ULL;
    TextForm m_form;
    unsigned long long m_textStart = 0;
    std::string m_converted;
    unsigned long long m_leftOutLine = ~0ULL;
    std::optional<LeftOut> m_leftOut;
};

} // namespace ombrix

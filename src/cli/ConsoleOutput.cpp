/*
 * Writes the command line's text and raw bytes to standard output and standard error, and settles
 * at the end whether they arrived. Text goes through printable first, raw bytes skip it, and both
 * end in write, which keeps each stream's first error in g_out or g_err. guardStandardStreams
 * marks a stream the program lacks in those same states, so it has to run before the first write;
 * closeStandardStreams reads them last and turns a lost write into a failed exit status.
 */
#include "cli/ConsoleOutput.h"

#include "cli/CommandLineText.h"
#include "cli/Commands.h"
#include "core/common/MessageLines.h"

#include <fcntl.h>
#include <stdio_ext.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ombrix {

namespace {

// What became of one standard stream: the first error of a write to it, and
// whether the program was started without it.
struct StreamState {
    int error = 0;
    bool missing = false;
    // Set even when the stream is missing: that is what makes closeStandardStreams count a missing
    // stream as a failure.
    bool written = false;
};

StreamState g_out;
StreamState g_err;

void write(std::FILE* stream, StreamState& state, std::string_view bytes)
{
    // Nothing to write leaves written unset, so an empty text to a missing stream is no error.
    if (bytes.empty())
        return;
    state.written = true;
    if (state.missing) {
        if (!state.error)
            state.error = EBADF;
        return;
    }
    // Cleared so that an old errno is not taken for this write's reason; a short write that sets
    // none is recorded as EIO.
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size() && !state.error)
        state.error = errno ? errno : EIO;
}

void appendEscape(std::string& out, unsigned value)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[(value >> 4) & 0xF];
    out += kHex[value & 0xF];
}

// The length of the valid UTF-8 sequence at the start of bytes and its code
// point; 0 when it is no valid sequence.
std::size_t utf8Sequence(std::string_view bytes, char32_t& codePoint)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t lowest = 0;
    // C0 and C1 could only begin overlong forms, and F5 upwards only code points past 0x10FFFF, so
    // neither is taken as a lead byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    // The lead ranges still let through overlong forms (E0 80 80 gives 0, under 0x800) and
    // surrogates (ED A0 80 gives 0xD800).
    if (codePoint < lowest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

std::string printable(std::string_view bytes, bool keepLineBreaks)
{
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && !(keepLineBreaks && c == '\n'))
                appendEscape(out, c);
            else
                out += static_cast<char>(c);
            ++i;
            continue;
        }
        char32_t codePoint = 0;
        const std::size_t length = utf8Sequence(bytes.substr(i), codePoint);
        // Only one byte is passed over, so reading resumes at the next: E2 82 41 comes out as
        // \xe2\x82A.
        if (length == 0) {
            appendEscape(out, c);
            ++i;
        } else {
            // C1 characters: the two bytes C2 85 decode to 0x85 and become the one escape \x85.
            if (codePoint <= 0x9F)
                appendEscape(out, static_cast<unsigned>(codePoint));
            else
                out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}

void printOut(std::string_view text) { write(stdout, g_out, printable(text, true)); }

void printError(std::string_view text)
{
    // A failure of this flush is not looked at here; it stays in the stream's error flag, which
    // closeStandardStreams asks for.
    std::fflush(stdout);
    write(stderr, g_err, printable(text, true));
}

void writeOutBytes(std::string_view bytes) { write(stdout, g_out, bytes); }

void guardStandardStreams()
{
    StreamState* states[] = {nullptr, &g_out, &g_err};
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
            continue;
        // open gives the lowest free number: this one.
        if (::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY) == fd && states[fd])
            states[fd]->missing = true;
    }
}

int closeStandardStreams(int status)
{
    // As coreutils' close_stdout: a stream that was never written may be
    // missing, but what was written must have reached it.
    const auto closeFailed = [](std::FILE* stream, StreamState& state) {
        if (state.missing)
            return state.written;
        // Asked before fclose, which ends the stream. With nothing pending, EBADF from the close
        // alone is not counted as a failure.
        const bool pending = __fpending(stream) != 0;
        const bool failedBefore = std::ferror(stream) != 0 || state.error != 0;
        errno = 0;
        const bool closeFailed = std::fclose(stream) != 0;
        if (closeFailed && !state.error)
            state.error = errno;
        return failedBefore || (closeFailed && (pending || state.error != EBADF));
    };
    const bool outFailed = closeFailed(stdout, g_out);
    if (outFailed) {
        const std::string line =
            "ombrixutils: " +
            commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", "write error: %1"),
                            {std::strerror(g_out.error ? g_out.error : EIO)}) +
            "\n";
        write(stderr, g_err, line);
    }
    const bool errFailed = closeFailed(stderr, g_err);
    // A lost write outranks the run's own status: 0 or 3 becomes 1.
    return outFailed || errFailed ? kRunFailed : status;
}

std::string messageLines(const std::string& text) { return shownLines(text) + "\n"; }

void printMessage(const std::string& text, bool toOutput)
{
    if (toOutput)
        printOut(messageLines(text));
    else
        printError(messageLines(text));
}

} // namespace ombrix

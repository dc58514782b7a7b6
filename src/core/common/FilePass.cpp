/*
 * Reads a file block by block at explicit offsets and lets a callback judge each block. One loop
 * does the reading and turns a negative result into a thrown failure; the checks differ only in
 * what their callback gathers and when it answers that no more is needed. Each check thus stops at
 * the block that settles its question.
 */
#include "core/common/FilePass.h"

#include "core/common/FilePaths.h"
#include "core/common/ReadBuffer.h"
#include "core/common/SystemCalls.h"

#include <cstring>

namespace ombrix {

namespace {

// The line end that the first CR or LF in bytes makes, if there is one: a
// lone LF makes an LF file; a CR, alone or with its LF, a CR LF file.
std::optional<LineEnd> lineEndIn(std::string_view bytes)
{
    const void* cr = std::memchr(bytes.data(), '\r', bytes.size());
    const std::size_t beforeCr = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - bytes.data()) : bytes.size();
    // Looking for LF only in front of the CR tells which came first: "a\r\nb" has none there and
    // gives CrLf, "a\nb\r" gives Lf.
    if (std::memchr(bytes.data(), '\n', beforeCr))
        return LineEnd::Lf;
    if (cr)
        return LineEnd::CrLf;
    return std::nullopt;
}

} // namespace

void FilePass::run(unsigned long long offset, char* block, const std::function<bool(std::string_view)>& take)
{
    for (;;) {
        const long n = m_sys.readAt(m_fd, block, kBlock, static_cast<long long>(offset));
        if (n < 0)
            throw systemFailure(m_sys, static_cast<int>(-n), m_native);
        if (n == 0 || !take(std::string_view(block, static_cast<std::size_t>(n))))
            return;
        // A read may bring less than a full block, so the offset moves by what came, not by
        // kBlock.
        offset += static_cast<unsigned long long>(n);
    }
}

FilePass::Opening FilePass::open(char* block)
{
    EncodingDetector detector;
    Opening opening;
    run(0, block, [&](std::string_view bytes) {
        detector.feed(bytes);
        if (!opening.firstLineEnd)
            opening.firstLineEnd = lineEndIn(bytes);
        // The block that decides the detector has been searched too, so a later search for a line
        // end can start at passedTo.
        opening.passedTo += bytes.size();
        return !detector.decided();
    });
    opening.wholeFile = !detector.decided();
    opening.form = detector.finish();
    return opening;
}

std::optional<LineEnd> FilePass::firstLineEnd(unsigned long long offset, char* block)
{
    std::optional<LineEnd> found;
    run(offset, block, [&](std::string_view bytes) {
        found = lineEndIn(bytes);
        return !found;
    });
    return found;
}

std::optional<Windows1252Lack> FilePass::windows1252Lack(unsigned long long textStart)
{
    ReadBuffer block(kBlock);
    Windows1252Fit fit;
    run(textStart, block.data(), [&](std::string_view text) {
        fit.feed(text);
        return fit.fitsSoFar();
    });
    return fit.finish();
}

} // namespace ombrix

#include "core/common/WholeLines.h"

#include "core/common/OutputChannel.h"

#include <cstring>
#include <string.h>

namespace ombrix {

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

// Where every line end from the buffer position up to the last LF in front
// of stop is the output's own, the lines are copied as one run of bytes,
// since writeLine would write those very bytes.
void copyWholeRun(LineBuffer& buffer, OutputChannel& out, const char* stop)
{
    const char* start = buffer.bytes.data() + buffer.pos;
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
    buffer.pos += size;
}

} // namespace

void passWholeLines(LineBuffer& buffer, const char* stop)
{
    const char* base = buffer.bytes.data();
    const char* start = base + buffer.pos;
    const char* last = lastLineEndIn(start, stop);
    // A CR that is the last byte of the buffer may have its LF in the next
    // block; its line is read as usual.
    if (last && last + 1 == base + buffer.len && *last == '\r')
        last = lastLineEndIn(start, last);
    if (!last)
        return;
    buffer.pos = static_cast<std::size_t>(last + 1 - base);
    if (*last == '\r' && buffer.pos < buffer.len && base[buffer.pos] == '\n')
        ++buffer.pos;
}

void copyWholeLines(LineBuffer& buffer, OutputChannel& out, const char* stop)
{
    copyWholeRun(buffer, out, stop);
    const char* base = buffer.bytes.data();
    while (buffer.pos < buffer.len) {
        const std::size_t end = buffer.nextLineEnd();
        // A CR that is the last byte of the buffer may have its LF in the
        // next block.
        if (base + end >= stop || (end + 1 == buffer.len && base[end] == '\r'))
            return;
        const char* start = base + buffer.pos;
        buffer.pos = end + 1;
        if (base[end] == '\r' && base[buffer.pos] == '\n')
            ++buffer.pos;
        out.writeLine(std::string_view(start, static_cast<std::size_t>(base + end - start)));
    }
}

} // namespace ombrix

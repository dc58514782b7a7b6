#pragma once

#include "core/common/ReadBuffer.h"

#include <cstddef>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ombrix {

// The first CR or LF in [from, end), or end. Both bytes are looked for in
// one pass, sixteen bytes at a time: a line is short, and two searches of
// the C library (one a byte) cost two calls and two starts a line.
inline const char* firstLineEnd(const char* from, const char* end)
{
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    while (end - from >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf)));
        if (hits != 0)
            return from + __builtin_ctz(static_cast<unsigned>(hits));
        from += 16;
    }
#endif
    for (; from < end; ++from) {
        if (*from == '\r' || *from == '\n')
            return from;
    }
    return end;
}

// The block of a file that its reader holds: the bytes [0, len) as read and
// the reading position pos (where the next line starts).
struct LineBuffer {
    explicit LineBuffer(std::size_t size) : bytes(size) {}

    ReadBuffer bytes;
    std::size_t pos = 0;
    std::size_t len = 0;

    // Offset of the first CR or LF from the reading position on; len when
    // there is none.
    std::size_t nextLineEnd() const
    {
        const char* base = bytes.data();
        return static_cast<std::size_t>(firstLineEnd(base + pos, base + len) - base);
    }

    // Nearly every line lies in the buffer together with the byte after its
    // line end: such a line is taken as it lies there. False, with nothing
    // taken, for any other.
    bool takeLine(std::string_view& line)
    {
        if (pos >= len) [[unlikely]]
            return false;
        const std::size_t end = nextLineEnd();
        // A CR that is the buffer's last byte may have its LF in the next block.
        if (end + 1 >= len && (end == len || bytes[end] == '\r')) [[unlikely]]
            return false;
        line = std::string_view(bytes.data() + pos, end - pos);
        pos = end + 1;
        if (bytes[end] == '\r' && bytes[pos] == '\n')
            ++pos;
        return true;
    }
};

} // namespace ombrix

#pragma once

#include "core/common/ReadBuffer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ombrix {

#if defined(__SSE2__)
// The bits of the bytes of a block of sixteen that are CR or LF.
inline std::uint64_t lineEndBits(const char* block)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
    const __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')));
    return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(ends)));
}
#endif

// The block of a file that its reader holds: the bytes [0, len) as read, the
// reading position pos (where the next line starts), and the next CR and the
// next LF found from there on by the search for long lines.
struct LineBuffer {
    explicit LineBuffer(std::size_t size) : bytes(size) {}

    ReadBuffer bytes;
    std::size_t pos = 0;
    std::size_t len = 0;
    // Offsets of the next CR and the next LF (len: none), or -1 when they
    // must be looked for again.
    std::ptrdiff_t nextCr = -1;
    std::ptrdiff_t nextLf = -1;

    void forgetLineEnds()
    {
        nextCr = -1;
        nextLf = -1;
    }

    // Offset of the first CR or LF from the reading position on; len when
    // there is none. Nearly every line ends within its first 64 bytes, which
    // are looked at for both bytes at once: two searches of the C library
    // (one a byte) cost two calls and two starts a line.
    std::size_t nextLineEnd()
    {
#if defined(__SSE2__)
        if (len - pos >= 64) {
            const char* from = bytes.data() + pos;
            const std::uint64_t hits = lineEndBits(from) | lineEndBits(from + 16) << 16 |
                                       lineEndBits(from + 32) << 32 | lineEndBits(from + 48) << 48;
            if (hits != 0)
                return pos + static_cast<std::size_t>(__builtin_ctzll(hits));
        }
#endif
        return nextLineEndFar();
    }

    // The same past a line's first 64 bytes (or in the buffer's last ones),
    // where the C library's searches are the faster. The next CR and the
    // next LF are kept apart, so that a file holding only one of the two is
    // not searched to the end of the buffer for the other on every line.
    std::size_t nextLineEndFar()
    {
        const auto at = static_cast<std::ptrdiff_t>(pos);
        const char* base = bytes.data();
        if (nextCr < at) {
            const void* cr = std::memchr(base + pos, '\r', len - pos);
            nextCr = cr ? static_cast<const char*>(cr) - base : static_cast<std::ptrdiff_t>(len);
        }
        if (nextLf < at) {
            const void* lf = std::memchr(base + pos, '\n', len - pos);
            nextLf = lf ? static_cast<const char*>(lf) - base : static_cast<std::ptrdiff_t>(len);
        }
        return static_cast<std::size_t>(std::min(nextCr, nextLf));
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

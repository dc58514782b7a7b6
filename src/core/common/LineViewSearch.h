#pragma once

#include "core/common/ReadBuffer.h"

#include <cstddef>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ombrix {

// The first c in a part of a line that a reader gave as a view, which may be
// read ReadBuffer::kSlack bytes past its end (see InputChannel::readLineView);
// npos when there is none. The short texts of a line, a name or its parts,
// are looked at 16 bytes at a time without a case for their last bytes,
// where a call of the C library's search costs more than the search.
inline std::size_t findInLineView(std::string_view text, char c)
{
    constexpr std::size_t kShortText = 64;
    // A block read at the text's last byte reaches 15 bytes past its end.
    static_assert(ReadBuffer::kSlack >= 15);
#if defined(__SSE2__)
    if (text.size() <= kShortText) {
        const __m128i wanted = _mm_set1_epi8(c);
        for (std::size_t at = 0; at < text.size(); at += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
            const unsigned hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)));
            if (hits != 0) {
                const std::size_t found = at + static_cast<std::size_t>(__builtin_ctz(hits));
                return found < text.size() ? found : std::string_view::npos;
            }
        }
        return std::string_view::npos;
    }
#endif
    const void* found = std::memchr(text.data(), c, text.size());
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : std::string_view::npos;
}

} // namespace ombrix

#pragma once

#include "core/common/ReadBuffer.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace ombrix {

// The block of a file that its reader holds: the bytes [0, len) as read, the
// reading position pos (where the next line starts), and the next CR and the
// next LF found from there on.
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
    // there is none. The next CR and the next LF are kept apart, so that a
    // file holding only one of the two is not searched to the end of the
    // buffer for the other on every line.
    std::size_t nextLineEnd()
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

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ombrix {

// Well-formed UTF-8, one sequence at a time: no overlong forms, no
// surrogates, nothing past U+10FFFF. A byte that starts no such sequence (a
// stray byte) is a unit of its own: it is kept as it is, counts as one
// character and is shown as U+FFFD.

// The bytes of the sequence at the start of bytes (1 for ASCII), with its
// code point in codePoint; 0 when the first byte is a stray byte, a sequence
// cut by the end of bytes included.
inline std::size_t utf8SequenceAt(const char* bytes, std::size_t size, char32_t& codePoint)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    const unsigned c = p[0];
    if (c < 0x80) {
        codePoint = c;
        return 1;
    }
    auto follows = [](unsigned b) { return (b & 0xC0) == 0x80; };
    if (c < 0xC2)
        return 0;
    if (c < 0xE0) {
        if (size < 2 || !follows(p[1]))
            return 0;
        codePoint = ((c & 0x1F) << 6) | (p[1] & 0x3F);
        return 2;
    }
    if (c < 0xF0) {
        const unsigned low = c == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = c == 0xED ? 0x9F : 0xBF;
        if (size < 3 || p[1] < low || p[1] > high || !follows(p[2]))
            return 0;
        codePoint = ((c & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F);
        return 3;
    }
    if (c < 0xF5) {
        const unsigned low = c == 0xF0 ? 0x90 : 0x80;
        const unsigned high = c == 0xF4 ? 0x8F : 0xBF;
        if (size < 4 || p[1] < low || p[1] > high || !follows(p[2]) || !follows(p[3]))
            return 0;
        codePoint = ((c & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F);
        return 4;
    }
    return 0;
}

// True when the bytes (fewer than a whole sequence) are the start of a
// well-formed sequence, which more bytes could complete: a sequence that the
// end of a block cuts.
bool isUtf8SequenceStart(std::string_view bytes);

// True when every byte of text belongs to a well-formed sequence.
bool isWellFormedUtf8(std::string_view text);

void appendUtf8(std::string& out, char32_t codePoint);

// Characters that count together with the one in front of them: combining
// marks (general categories Mn, Mc, Me), the zero-width non-joiner and
// joiner, variation selectors and U+FEFF. All lie at U+0300 and above, so a
// byte below 0xCC never starts one.
bool extendsCharacter(char32_t codePoint);
inline constexpr unsigned char kLowestExtendingLead = 0xCC;

} // namespace ombrix

#pragma once

#include "core/common/CodePage.h"
#include "core/common/Utf8Sequences.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ombrix {

// Positions and widths counted in characters as the reader sees them. In
// Windows-1252 a character is one byte. In UTF-8 a character is a well-formed
// sequence, or a stray byte that forms none, together with the combining
// marks, zero-width joiners and non-joiners, variation selectors and U+FEFF
// that follow it (see extendsCharacter): a cut made here never separates
// them. Such a mark at the very start of a text is a character of its own.
// East Asian wide characters count as one like any other: the pages are
// fixed-width print layouts.
//
// Every byte below 0x80 is a character of its own in both encodings (no
// character that joins the one in front of it is ASCII), so the tests for a
// blank, "#", "~", ")", "<", "." or a digit may look at bytes.

// Whether every byte of a text is ASCII, found from a few overlapping
// loads rather than byte by byte: the texts measured are mostly short parts
// of a name, where a byte loop pays a mispredicted branch at every end.
inline bool isAsciiText(const char* p, std::size_t size)
{
    if (size >= 8) {
        std::uint64_t any = 0;
        std::size_t at = 0;
        for (; at + 8 <= size; at += 8) {
            std::uint64_t word;
            std::memcpy(&word, p + at, 8);
            any |= word;
        }
        std::uint64_t last;
        std::memcpy(&last, p + size - 8, 8);
        return ((any | last) & 0x8080808080808080ull) == 0;
    }
    if (size >= 4) {
        std::uint32_t first, last;
        std::memcpy(&first, p, 4);
        std::memcpy(&last, p + size - 4, 4);
        return ((first | last) & 0x80808080u) == 0;
    }
    if (size == 0)
        return true;
    return ((static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[size / 2]) |
             static_cast<unsigned char>(p[size - 1])) & 0x80) == 0;
}

inline bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t characterCount(std::string_view text, TextEncoding encoding);

// The number of characters of a UTF-8 text none of whose bytes is
// kLowestExtendingLead (0xCC) or above, so that it holds ASCII and
// sequences of two bytes below U+0300, of which none joins another: each
// lead of 0xC2 to 0xCB followed by a continuation byte is one character
// with it, every other byte one of its own. The same as characterCount,
// eight bytes at a time without a branch a byte; nullopt for a text with a
// byte of 0xCC or above.
std::optional<std::size_t> twoByteCharacterCount(std::string_view text);

// The number of bits set in a word, in a few shifts and one
// multiplication: a count of set bits is a call into the compiler's library
// on the x86-64 baseline.
inline std::size_t setBitCount(std::uint64_t bits)
{
    bits -= (bits >> 1) & 0x5555555555555555ull;
    bits = (bits & 0x3333333333333333ull) + ((bits >> 2) & 0x3333333333333333ull);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<std::size_t>((bits * 0x0101010101010101ull) >> 56);
}

// The longest text that twoByteSecondsOfShortText describes.
inline constexpr std::size_t kShortTextBytes = 64;

// The bits below n (n up to 64): the first n bytes of a short text's masks.
inline std::uint64_t firstBitsOf(std::size_t n)
{
    return ((std::uint64_t{1} << (n & 63)) - 1) | (std::uint64_t{0} - (n >> 6));
}

#if defined(__SSE2__)
// The continuation bytes (0x80 to 0xBF, the signed bytes below -64) of a
// block of 16, a bit each.
inline std::uint64_t continuationBitsOf(__m128i bytes)
{
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(bytes, _mm_set1_epi8(-64))));
}
#endif

// The second bytes of the sequences of two of a UTF-8 text of at most
// kShortTextBytes bytes that twoByteCharacterCount counts, a bit a byte (bit i
// for byte i), so that every other byte starts a character and none joins
// another; false for a text with a byte of 0xCC or above. The text is read
// in blocks of 16: it must be readable 15 bytes past its end. (The mask is
// not returned in an optional, which the caller would read back through
// memory at once, at a cost of its own.)
inline bool twoByteSecondsOfShortText(std::string_view text, std::uint64_t& seconds)
{
    const std::size_t size = text.size();
    std::uint64_t beyond = 0;
    std::uint64_t leads = 0;
    std::uint64_t continuations = 0;
#if defined(__SSE2__)
    for (std::size_t at = 0; at < size; at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        const auto bitsOf = [at](__m128i where) {
            return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(where))) << at;
        };
        const auto from = [&bytes](unsigned char floor) {
            return _mm_cmpeq_epi8(_mm_max_epu8(bytes, _mm_set1_epi8(static_cast<char>(floor))), bytes);
        };
        beyond |= bitsOf(from(kLowestExtendingLead));
        leads |= bitsOf(from(0xC2));
        continuations |= continuationBitsOf(bytes) << at;
    }
#else
    for (std::size_t at = 0; at < size; ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::uint64_t bit = std::uint64_t{1} << at;
        beyond |= byte >= kLowestExtendingLead ? bit : 0;
        leads |= byte >= 0xC2 ? bit : 0;
        continuations |= (byte & 0xC0) == 0x80 ? bit : 0;
    }
#endif
    const std::uint64_t inText = firstBitsOf(size);
    seconds = continuations & (leads << 1) & inText;
    return (beyond & inText) == 0;
}

// The continuation bytes of a text of at most kShortTextBytes bytes, a bit a
// byte (bit i for byte i): in a text of two-byte sequences only, the second
// bytes that twoByteSecondsOfShortText finds, in a third of its time. Read in
// blocks of 16, as that.
inline std::uint64_t continuationBitsOfShortText(std::string_view text)
{
    const std::size_t size = text.size();
    std::uint64_t continuations = 0;
#if defined(__SSE2__)
    for (std::size_t at = 0; at < size; at += 16) {
        continuations |= continuationBitsOf(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at))) << at;
    }
#else
    for (std::size_t at = 0; at < size; ++at)
        continuations |= (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80 ? std::uint64_t{1} << at : 0;
#endif
    return continuations & firstBitsOf(size);
}

// For a UTF-8 text in which no character joins another and whose second
// bytes of sequences of two are the bits of seconds (bit i for byte i, so
// that every other byte starts a character): the number of bytes that its
// first count characters take, when it holds more.
inline std::size_t firstCharactersSize(std::uint64_t seconds, std::size_t count)
{
    // The start of character count (from 0) is the first place p with
    // count + (second bytes up to p) = p: reached from below.
    std::size_t p = count;
    for (;;) {
        const std::uint64_t through = (std::uint64_t{2} << p) - 1;
        const std::size_t next = count + setBitCount(seconds & through);
        if (next == p)
            return p;
        p = next;
    }
}

// The number of bytes that the first count characters of text take (all of
// text when it has fewer); taken, when given, gets the number of characters
// they hold.
std::size_t characterPrefixSize(std::string_view text, std::size_t count, TextEncoding encoding,
                                std::size_t* taken = nullptr);

// The first count characters of text, and text without them.
inline std::string_view firstCharacters(std::string_view text, std::size_t count, TextEncoding encoding)
{
    return text.substr(0, characterPrefixSize(text, count, encoding));
}
inline std::string_view withoutFirstCharacters(std::string_view text, std::size_t count, TextEncoding encoding)
{
    return text.substr(characterPrefixSize(text, count, encoding));
}

// The character with the index (from 0), empty when text has no such one.
inline std::string_view characterAt(std::string_view text, std::size_t index, TextEncoding encoding)
{
    return firstCharacters(withoutFirstCharacters(text, index, encoding), 1, encoding);
}

// Where the last character of text starts (0 for an empty text).
std::size_t lastCharacterStart(std::string_view text, TextEncoding encoding);

// The bytes at the start of a UTF-8 text that join the character in front
// of it (when the text is put after another).
std::size_t joiningPrefixSize(std::string_view text);

// text padded with blanks at the end to width characters (never cut).
void padToCharacters(std::string& text, std::size_t width, TextEncoding encoding);

} // namespace ombrix

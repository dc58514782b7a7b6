#include "core/common/CharacterRules.h"

#include "core/common/Utf8Sequences.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace ombrix {

namespace {

// The code point that starts at at, when it joins the character in front of
// it; 0 otherwise.
inline std::size_t joiningSequenceAt(std::string_view text, std::size_t at)
{
    if (static_cast<unsigned char>(text[at]) < kLowestExtendingLead)
        return 0;
    char32_t codePoint = 0;
    const std::size_t length = utf8SequenceAt(text.data() + at, text.size() - at, codePoint);
    return length > 0 && extendsCharacter(codePoint) ? length : 0;
}

// Where the unit that ends at end starts: a well-formed sequence whose lead
// lies up to three bytes back and which ends exactly there, else the last
// byte alone. Reading forwards reaches every lead byte, so this agrees with it.
inline std::size_t lastUnitStart(std::string_view text, std::size_t end)
{
    for (std::size_t back = 2; back <= 4 && back <= end; ++back) {
        const std::size_t at = end - back;
        if (isUtf8Continuation(text[at]))
            continue;
        char32_t codePoint = 0;
        if (utf8SequenceAt(text.data() + at, end - at, codePoint) == back)
            return at;
        break;
    }
    return end - 1;
}

} // namespace

std::size_t joiningPrefixSize(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t joining = joiningSequenceAt(text, at);
        if (joining == 0)
            break;
        at += joining;
    }
    return at;
}

namespace {

inline bool allAscii8(const char* p)
{
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return (word & 0x8080808080808080ull) == 0;
}

// The unit of a byte of 0x80 or above at at; joins tells whether it counts
// with the character in front of it (never so at the start of the text).
inline std::size_t highUnitAt(std::string_view text, std::size_t at, bool& joins)
{
    char32_t codePoint = 0;
    const std::size_t length = utf8SequenceAt(text.data() + at, text.size() - at, codePoint);
    joins = length > 0 && at > 0 && static_cast<unsigned char>(text[at]) >= kLowestExtendingLead &&
            extendsCharacter(codePoint);
    return length > 0 ? length : 1;
}

} // namespace

std::size_t characterCount(std::string_view text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1252)
        return text.size();
    std::size_t count = 0;
    std::size_t at = 0;
    const std::size_t size = text.size();
    while (at < size) {
        // Runs of ASCII are counted eight bytes at a time.
        if (at + 8 <= size && allAscii8(text.data() + at)) {
            at += 8;
            count += 8;
            continue;
        }
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            ++count;
            continue;
        }
        bool joins = false;
        at += highUnitAt(text, at, joins);
        count += joins ? 0 : 1;
    }
    return count;
}

namespace {

// Up to 16 bytes of a text as two words, its first byte the lowest of
// the first word, the bytes past its end zero: loads that stay within it.
inline void loadShortText(const char* p, std::size_t size, std::uint64_t& low, std::uint64_t& high)
{
    high = 0;
    if (size >= 8) {
        std::memcpy(&low, p, 8);
        if (size > 8) {
            std::memcpy(&high, p + size - 8, 8);
            high >>= 8 * (16 - size);
        }
    } else if (size >= 4) {
        std::uint32_t first, last;
        std::memcpy(&first, p, 4);
        std::memcpy(&last, p + size - 4, 4);
        low = first | (static_cast<std::uint64_t>(last) >> (8 * (8 - size)) << 32);
    } else {
        const auto byte = [p](std::size_t at) { return static_cast<std::uint64_t>(static_cast<unsigned char>(p[at])); };
        low = size == 0 ? 0 : byte(0) | byte(size / 2) << (8 * (size / 2)) | byte(size - 1) << (8 * (size - 1));
    }
}

// The top bit of each byte of word that is of 0x80 or above and whose low
// seven bits reach floor: the bytes of floor + 0x80 or above.
inline std::uint64_t bytesFrom(std::uint64_t word, unsigned floor)
{
    constexpr std::uint64_t lows = 0x7F7F7F7F7F7F7F7Full;
    constexpr std::uint64_t tops = 0x8080808080808080ull;
    return ((word & lows) + 0x0101010101010101ull * (0x80u - floor)) & word & tops;
}

} // namespace

namespace {

// The words of a text in order, the last one loaded with loadShortText.
template <typename Visit>
inline void forEachWord(std::string_view text, const Visit& visit)
{
    const std::size_t size = text.size();
    std::size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        visit(word);
    }
    if (at < size) {
        std::uint64_t low, high;
        loadShortText(text.data() + at, size - at, low, high);
        visit(low);
    }
}

} // namespace

std::optional<std::size_t> twoByteCharacterCount(std::string_view text)
{
    if constexpr (std::endian::native != std::endian::little) {
        // The count as characterCount makes it, where the words do not serve.
        for (const char c : text) {
            if (static_cast<unsigned char>(c) >= kLowestExtendingLead)
                return std::nullopt;
        }
        return characterCount(text, TextEncoding::Utf8);
    }
    constexpr std::uint64_t tops = 0x8080808080808080ull;
    std::uint64_t beyond = 0;
    std::size_t pairs = 0;
    // The lead flag of the last byte of the word before, as the flag of the
    // byte in front of the first.
    std::uint64_t leadBefore = 0;
    forEachWord(text, [&](std::uint64_t word) {
        beyond |= bytesFrom(word, kLowestExtendingLead - 0x80u);
        // A continuation byte (10xxxxxx) right after a lead (0xC2 to 0xCB,
        // all there can be) is the second byte of its character.
        const std::uint64_t leads = bytesFrom(word, 0x42);
        const std::uint64_t continuations = word & ~(word << 1) & tops;
        pairs += setBitCount(continuations & ((leads << 8) | leadBefore));
        leadBefore = leads >> 56;
    });
    if (beyond != 0)
        return std::nullopt;
    return text.size() - pairs;
}

std::size_t characterPrefixSize(std::string_view text, std::size_t count, TextEncoding encoding, std::size_t* taken)
{
    if (encoding == TextEncoding::Windows1252) {
        const std::size_t n = count < text.size() ? count : text.size();
        if (taken)
            *taken = n;
        return n;
    }
    const std::size_t size = text.size();
    // An ASCII text: a byte is a character, and none joins another.
    if (isAsciiText(text.data(), size)) {
        const std::size_t n = count < size ? count : size;
        if (taken)
            *taken = n;
        return n;
    }
    std::size_t at = 0;
    std::size_t n = 0;
    while (at < size) {
        if (n + 8 <= count && at + 8 <= size && allAscii8(text.data() + at)) {
            at += 8;
            n += 8;
            continue;
        }
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            if (n == count)
                break;
            ++at;
            ++n;
            continue;
        }
        // What joins the last character taken is taken with it.
        bool joins = false;
        const std::size_t length = highUnitAt(text, at, joins);
        if (!joins) {
            if (n == count)
                break;
            ++n;
        }
        at += length;
    }
    if (taken)
        *taken = n;
    return at;
}

std::size_t lastCharacterStart(std::string_view text, TextEncoding encoding)
{
    if (text.empty())
        return 0;
    if (encoding == TextEncoding::Windows1252)
        return text.size() - 1;
    std::size_t start = lastUnitStart(text, text.size());
    // Back over the characters that join the one in front of them.
    while (start > 0 && joiningSequenceAt(text, start) > 0)
        start = lastUnitStart(text, start);
    return start;
}

void padToCharacters(std::string& text, std::size_t width, TextEncoding encoding)
{
    const std::size_t count = characterCount(text, encoding);
    if (count < width)
        text.append(width - count, ' ');
}

} // namespace ombrix

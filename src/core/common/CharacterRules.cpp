#include "core/common/CharacterRules.h"

#include "core/common/Utf8Sequences.h"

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

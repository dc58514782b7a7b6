#pragma once

#include "core/common/CodePage.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace ombrix {

// Positions and widths counted in characters of a file's encoding. In
// Windows-1252 a character is one byte. In UTF-8 a character starts at every
// byte that is not a continuation byte (10xxxxxx), so a cut made here never
// splits a sequence; in a file that has bytes which are not UTF-8 (a file
// read as UTF-8 for its byte-order mark) a stray continuation byte stays with
// the character in front of it, or counts for nothing at the start of a text,
// so that the characters of two texts joined are those of each added up.
//
// Every byte below 0x80 is a character of its own in both encodings, so the
// tests for a blank, "#", "~", ")", "<", "." or a digit may look at bytes.

inline bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t characterCount(std::string_view text, TextEncoding encoding);

// The number of bytes that the first count characters of text take (all of
// text when it has fewer).
inline std::size_t characterPrefixSize(std::string_view text, std::size_t count, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1252)
        return count < text.size() ? count : text.size();
    std::size_t at = 0;
    while (at < text.size() && isUtf8Continuation(text[at]))
        ++at;
    while (at < text.size() && count > 0) {
        ++at;
        while (at < text.size() && isUtf8Continuation(text[at]))
            ++at;
        --count;
    }
    return at;
}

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

// text padded with blanks at the end to width characters (never cut).
void padToCharacters(std::string& text, std::size_t width, TextEncoding encoding);

} // namespace ombrix

#pragma once

#include <string>
#include <string_view>

class QString;

namespace ombrix {

// A text file holds Windows-1252 (one byte per character) or UTF-8; which of
// the two is decided once for each input file. Lines are kept as their bytes;
// these convert only where a text is shown, compared as characters, typed by
// the user or carried into a file of the other encoding.
enum class TextEncoding { Windows1252, Utf8 };

// "Windows-1252" or "UTF-8", as messages name them.
const char* encodingName(TextEncoding encoding);

char32_t cp1252CodePoint(unsigned char byte);
// True when Windows-1252 has a byte for the character.
bool hasCp1252Form(char32_t codePoint);

QString decodeText(std::string_view bytes, TextEncoding encoding);
// The text as UTF-8, the form messages take.
std::string textToUtf8(std::string_view bytes, TextEncoding encoding);
// The same as a view: the text itself when it needs no conversion (UTF-8, or
// plain ASCII), otherwise its conversion in storage.
std::string_view asUtf8(std::string_view bytes, TextEncoding encoding, std::string& storage);
// Typed (UTF-8) text in a file's encoding; a character that Windows-1252
// cannot hold becomes "?".
std::string utf8ToText(std::string_view text, TextEncoding encoding);

// Text given by the user as bytes (a path or a heading from the command
// line) as UTF-8: bytes that are valid UTF-8 are taken as that, any others as
// Windows-1252, the two encodings the program knows.
std::string givenTextToUtf8(std::string_view bytes);

// The text in the other encoding, into out; false, with out unspecified,
// when a character has no form there.
bool convertText(std::string_view bytes, TextEncoding from, TextEncoding to, std::string& out);

// How many bytes at the end of a UTF-8 text begin a character that the text
// does not hold whole (0 to 3): a text cut anywhere ends before them, so
// that no character is cut in two.
std::size_t cutCharacterTail(std::string_view utf8);

inline std::string cp1252ToUtf8(std::string_view bytes) { return textToUtf8(bytes, TextEncoding::Windows1252); }
inline std::string utf8ToCp1252(std::string_view text) { return utf8ToText(text, TextEncoding::Windows1252); }

} // namespace ombrix

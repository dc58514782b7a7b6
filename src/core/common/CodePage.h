#pragma once

#include <string>
#include <string_view>

class QString;

namespace ombrix {

// A text file holds Windows-1252 (one byte per character) or UTF-8; which of
// the two is decided once for each input file. Lines are kept as their bytes;
// these convert only where a text is shown, compared as characters, typed by
// the user or carried into a file of the other encoding.
//
// In UTF-8, a byte that forms no well-formed sequence is kept as it is in
// the file; shown, it is U+FFFD, and it has no form in Windows-1252.
enum class TextEncoding { Windows1252, Utf8 };

// "Windows-1252" or "UTF-8", as messages name them.
const char* encodingName(TextEncoding encoding);

// The program's own table: the same bytes whatever the toolkit was built
// with. The five bytes that Windows-1252 leaves undefined stand for the C1
// controls of the same value, as Windows converts them.
char32_t cp1252CodePoint(unsigned char byte);
// True when Windows-1252 has a byte for the character.
bool hasCp1252Form(char32_t codePoint);

QString decodeText(std::string_view bytes, TextEncoding encoding);
// The text as UTF-8, the form messages take.
std::string textToUtf8(std::string_view bytes, TextEncoding encoding);
// The same as a view: the text itself when it needs no conversion (UTF-8
// that is well-formed, or plain ASCII), otherwise its conversion in storage.
std::string_view asUtf8(std::string_view bytes, TextEncoding encoding, std::string& storage);
// Typed (UTF-8) text in a file's encoding. For Windows-1252 it is put into
// NFC first, so that a letter typed with a combining accent finds its
// precomposed byte; a character that Windows-1252 still cannot hold becomes
// "?".
std::string utf8ToText(std::string_view text, TextEncoding encoding);

// The text in the other encoding, into out (UTF-8 into Windows-1252 by way
// of NFC); false, with out unspecified, when a character has no form there
// or a byte is not UTF-8 text.
bool convertText(std::string_view bytes, TextEncoding from, TextEncoding to, std::string& out);

// A UTF-8 text that may need NFC: it holds a character of U+0300 or above
// (every character below composes with nothing).
bool mayChangeInNfc(std::string_view utf8);
// The text in NFC; stray bytes stay as they are, and the well-formed text
// between them is put into NFC on its own.
std::string utf8InNfc(std::string_view utf8);

// Text given by the user as bytes (a path or a heading from the command
// line) as UTF-8: bytes that are valid UTF-8 are taken as that, any others as
// Windows-1252, the two encodings the program knows.
std::string givenTextToUtf8(std::string_view bytes);

// How many bytes at the end of a UTF-8 text begin a character that the text
// does not hold whole (0 to 3): a text cut anywhere ends before them, so
// that no character is cut in two.
std::size_t cutCharacterTail(std::string_view utf8);

inline std::string cp1252ToUtf8(std::string_view bytes) { return textToUtf8(bytes, TextEncoding::Windows1252); }
inline std::string utf8ToCp1252(std::string_view text) { return utf8ToText(text, TextEncoding::Windows1252); }

} // namespace ombrix

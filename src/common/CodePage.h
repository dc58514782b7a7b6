#pragma once

#include <string>
#include <string_view>

namespace ombrix {

// Files hold one byte per character in Windows-1252. Lines are kept as their
// bytes; these convert only where a text is shown, compared as characters or
// typed by the user.
char32_t cp1252CodePoint(unsigned char byte);
std::string cp1252ToUtf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold become "?".
std::string utf8ToCp1252(std::string_view text);

} // namespace ombrix

#pragma once

#include <string_view>

namespace ombrix {

// True when every byte of text belongs to a well-formed UTF-8 sequence (see
// Utf8Sequences.h: no overlong forms, no surrogates, nothing past U+10FFFF,
// no sequence cut by the end of text); then sequences is the number of its
// multi-byte sequences, one for each lead byte. On false, sequences is left
// as it was. Where the processor has AVX2, 32 bytes are looked at together.
// longer is set when text holds a byte of 0xCC or above (then a sequence of
// three or four bytes, or one of two from U+0300 on), and left as it was on
// false too.
bool countWellFormedUtf8(std::string_view text, unsigned long long& sequences, bool& longer);

// The same on any processor (Qt's validation, then the lead bytes counted).
bool countWellFormedUtf8Portably(std::string_view text, unsigned long long& sequences, bool& longer);

} // namespace ombrix

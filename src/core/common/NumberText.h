#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ombrix {

// A whole number read from typed text: blanks, tabs and line feeds anywhere
// are ignored; a sign, digits, a decimal point with digits and an exponent are
// read as far as they go (no number reads 0); the value is rounded half to
// even and must fit 16 bits, else the run fails with kind 6.
std::int16_t leadingNumberValue(std::string_view text);

// A number inside an output line: the sign place, the digits, one blank.
std::string printedNumber(long value);
// A number with the blank of its sign place in front and nothing after it.
std::string signPlaceNumber(long value);
// The same, appended to text (which keeps its storage).
void appendSignPlaceNumber(std::string& text, long value);
} // namespace ombrix

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ombrix {

// Blanks removed from the ends of a text are space characters only. What is
// left is a part of the text, if an empty one. Inline, since the tools trim
// every line they read.
inline std::string_view trimLeadingBlanks(std::string_view text)
{
    std::size_t first = 0;
    while (first < text.size() && text[first] == ' ')
        ++first;
    return std::string_view(text.data() + first, text.size() - first);
}
inline std::string_view trimTrailingBlanks(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ')
        --end;
    return std::string_view(text.data(), end);
}
inline std::string_view trimBlanks(std::string_view text) { return trimTrailingBlanks(trimLeadingBlanks(text)); }
bool isBlank(std::string_view text);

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
// "Error number  " followed by the kind with its sign blank.
std::string errorNumberText(int kind);

// text padded with blanks at the end to width (never cut).
std::string padRight(std::string text, std::size_t width);
void padRightInPlace(std::string& text, std::size_t width);

} // namespace ombrix

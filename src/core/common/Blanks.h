#pragma once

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

// text padded with blanks at the end to width (never cut).
std::string padRight(std::string text, std::size_t width);
void padRightInPlace(std::string& text, std::size_t width);

} // namespace ombrix

/*
 * Tests a text for being blank and pads one at its end.
 */
#include "core/common/Blanks.h"

namespace ombrix {

bool isBlank(std::string_view text) { return trimBlanks(text).empty(); }

std::string padRight(std::string text, std::size_t width)
{
    padRightInPlace(text, width);
    return text;
}

void padRightInPlace(std::string& text, std::size_t width)
{
    // Without this test, a longer text would make the unsigned difference wrap round.
    if (text.size() < width)
        text.append(width - text.size(), ' ');
}

} // namespace ombrix

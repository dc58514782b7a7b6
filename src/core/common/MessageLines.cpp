/*
 * Reduces a message's line breaks in one pass, looking one byte ahead at each CR.
 */
#include "core/common/MessageLines.h"

namespace ombrix {

std::string shownLines(const std::string& text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            shown += text[i];
            continue;
        }
        shown += '\n';
        // Only the LF directly after the CR is dropped, so "\r\n\n" still gives two line breaks.
        if (i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return shown;
}

} // namespace ombrix

#include "core/common/CharacterRules.h"

namespace ombrix {

std::size_t characterCount(std::string_view text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1252)
        return text.size();
    std::size_t count = 0;
    for (const char c : text)
        count += isUtf8Continuation(c) ? 0 : 1;
    return count;
}

std::size_t lastCharacterStart(std::string_view text, TextEncoding encoding)
{
    if (text.empty())
        return 0;
    std::size_t at = text.size() - 1;
    if (encoding == TextEncoding::Utf8)
        while (at > 0 && isUtf8Continuation(text[at]))
            --at;
    return at;
}

void padToCharacters(std::string& text, std::size_t width, TextEncoding encoding)
{
    const std::size_t count = characterCount(text, encoding);
    if (count < width)
        text.append(width - count, ' ');
}

} // namespace ombrix

#include "core/common/Utf8Sequences.h"

#include <QChar>

namespace ombrix {

bool isUtf8SequenceStart(std::string_view bytes)
{
    if (bytes.empty())
        return false;
    // Completed with continuation bytes that every lead accepts, the bytes
    // form a sequence exactly when they start one.
    std::string whole(bytes);
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const std::size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (need <= bytes.size())
        return false;
    // The lowest continuation fits every lead but E0 and F0, the highest
    // every lead but ED and F4: one of the two completes any start.
    for (const char filler : {'\x80', '\x9F', '\xBF'}) {
        whole.resize(bytes.size());
        whole.append(need - bytes.size(), filler);
        char32_t codePoint = 0;
        if (utf8SequenceAt(whole.data(), whole.size(), codePoint) == need)
            return true;
    }
    return false;
}

bool isWellFormedUtf8(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        char32_t codePoint = 0;
        const std::size_t length = utf8SequenceAt(text.data() + at, text.size() - at, codePoint);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool extendsCharacter(char32_t c)
{
    if (c < 0x300)
        return false;
    if (c == 0x200C || c == 0x200D || c == 0xFEFF || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF))
        return true;
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

} // namespace ombrix

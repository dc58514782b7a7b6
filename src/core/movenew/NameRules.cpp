/*
 * Lowers the case of names, matches them against wildcard patterns and cuts them into parts. Each
 * comparison goes through foldCase first, and globMatch then works on the two folded texts byte by
 * byte. The functions keep no state, and stemOf returns a view into the caller's text, which must
 * outlive it.
 */
#include "core/movenew/NameRules.h"

#include <QByteArrayView>
#include <QString>

#include <algorithm>

namespace ombrix {

namespace {

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Both texts already folded; "?" takes one whole UTF-8 character.
bool globMatch(std::string_view name, std::string_view pattern)
{
    std::size_t n = 0;
    std::size_t p = 0;
    // Only the last "*" is remembered. For "abcbc" against "a*bc" the star first takes nothing,
    // "b" is left over at the end of the pattern, and the star grows to "bc" before the rest fits.
    std::size_t starPattern = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = p++;
            starName = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            ++n;
            while (n < name.size() && isContinuationByte(name[n]))
                ++n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (starPattern != std::string_view::npos) {
            // Let the last "*" take one more character and try again.
            p = starPattern + 1;
            ++starName;
            while (starName < name.size() && isContinuationByte(name[starName]))
                ++starName;
            n = starName;
        } else {
            return false;
        }
    }
    // The name is used up here, so what is left of the pattern may only be stars.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

std::string foldCase(std::string_view name)
{
    const bool ascii = std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    const QByteArrayView bytes(name.data(), static_cast<qsizetype>(name.size()));
    // Decoding invalid UTF-8 would put replacement characters for the bad bytes, and different
    // names could then fold to the same text.
    if (ascii || !bytes.isValidUtf8()) {
        std::string folded(name);
        std::transform(folded.begin(), folded.end(), folded.begin(), lowerAscii);
        return folded;
    }
    return QString::fromUtf8(bytes).toLower().toStdString();
}

bool matchesPattern(std::string_view name, std::string_view pattern)
{
    const std::string foldedName = foldCase(name);
    const std::string foldedPattern = foldCase(pattern);
    if (globMatch(foldedName, foldedPattern))
        return true;
    // ".*" at the end also stands for no extension at all.
    const bool emptyExtension = foldedPattern.size() >= 2 && foldedPattern.ends_with(".*")
        && foldedName.find('.') == std::string::npos;
    // "readme" fails against "*.*" for want of a ".", but passes here against "*".
    return emptyExtension && globMatch(foldedName, std::string_view(foldedPattern).substr(0, foldedPattern.size() - 2));
}

std::string baseNameOf(std::string_view listedName)
{
    // The ending is cut off unchecked, and a name under four bytes gives an empty text.
    return std::string(listedName.substr(0, listedName.size() >= 4 ? listedName.size() - 4 : 0));
}

std::string_view stemOf(std::string_view name) { return name.substr(0, name.find('.')); }

bool hasNewExtension(std::string_view name)
{
    return name.size() >= 4 && foldCase(name.substr(name.size() - 4)) == ".new";
}

} // namespace ombrix

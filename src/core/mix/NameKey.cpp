#include "core/mix/NameKey.h"

#include "core/common/CodePage.h"
#include "core/common/Failure.h"
#include "core/common/ItemsFile.h"
#include "core/common/Blanks.h"

#include <algorithm>

namespace ombrix {

namespace {

bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool isSmallOrPoint(char c) { return (c >= 'a' && c <= 'z') || c == '.'; }

} // namespace

void makeNameKey(std::string_view itemLine, std::string& key, TextEncoding encoding)
{
    const std::string_view name = namePortion(trimBlanks(itemLine), encoding);
    // The blank goes in even where one stands already, so that a comment
    // always sorts after the bare name.
    const std::size_t comment = name.find('<');
    key.assign(name.substr(0, comment));
    if (comment != std::string_view::npos) {
        key += ' ';
        key.append(name.substr(comment));
    }
    // Capitals, small letters and the point are single bytes in either
    // encoding, so the bytes can be scanned.
    for (std::size_t i = 0; i + 1 < key.size(); ++i) {
        if (isCapital(key[i]) && isSmallOrPoint(key[i + 1])) {
            key.erase(0, i);
            // The same name typed with combining accents or precomposed
            // letters is one key.
            if (encoding == TextEncoding::Utf8 && mayChangeInNfc(key))
                key = utf8InNfc(key);
            return;
        }
    }
    throw Failure(ErrorKind::InvalidArgument);
}

std::string makeNameKey(std::string_view itemLine, TextEncoding encoding)
{
    std::string key;
    makeNameKey(itemLine, key, encoding);
    return key;
}

int compareNameKeys(std::string_view a, std::string_view b, TextEncoding encoding)
{
    const std::size_t common = std::min(a.size(), b.size());
    const auto [at, _] = std::mismatch(a.begin(), a.begin() + common, b.begin());
    if (at == a.begin() + common)
        return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
    // The first differing bytes decide: in Windows-1252 by the code points
    // they stand for; in UTF-8 the order of the bytes is the order of the
    // code points.
    const auto x = static_cast<unsigned char>(*at);
    const auto y = static_cast<unsigned char>(b[at - a.begin()]);
    if (encoding == TextEncoding::Utf8)
        return x < y ? -1 : 1;
    return cp1252CodePoint(x) < cp1252CodePoint(y) ? -1 : 1;
}

} // namespace ombrix

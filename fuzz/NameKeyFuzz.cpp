// Mix's name key: formed as its definition says (in NFC for UTF-8) or
// refused with kind 5, in either encoding, and ordered as the code points of its characters are
// (each decoded here on its own), the shorter first where one key starts the
// other.
#include "FuzzCheck.h"

#include "core/common/CharacterRules.h"
#include "core/common/Failure.h"
#include "core/common/ItemsFile.h"
#include "core/common/Blanks.h"
#include "core/mix/NameKey.h"

#include <QList>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace ombrix;

namespace {

bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool startsKey(const std::string& text, std::size_t i)
{
    return i + 1 < text.size() && isCapital(text[i]) && ((text[i + 1] >= 'a' && text[i + 1] <= 'z') || text[i + 1] == '.');
}

std::optional<std::string> keyOf(const std::string& line, TextEncoding encoding)
{
    try {
        return makeNameKey(line, encoding);
    } catch (const Failure& failure) {
        FUZZ_CHECK(failure.kind() == ErrorKind::InvalidArgument);
        return std::nullopt;
    }
}

// The key that its definition gives for an item line, or none.
std::optional<std::string> definedKey(const std::string& line, TextEncoding encoding)
{
    const std::string_view trimmed = trimBlanks(line);
    if (characterCount(trimmed, encoding) < 3)
        return std::nullopt;
    // The name portion with a blank in front of its first "<": the key is
    // its end from the first capital followed by a small letter or a point.
    std::string text(namePortion(trimmed, encoding));
    if (const std::size_t comment = text.find('<'); comment != std::string::npos)
        text.insert(comment, 1, ' ');
    for (std::size_t start = 0; start < text.size(); ++start)
        if (startsKey(text, start))
            return text.substr(start);
    return std::nullopt;
}

// Windows-1252's characters for 0x80 to 0x9F; the five bytes it leaves
// undefined stand for the code points of their own value.
constexpr char32_t kHigh1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::vector<char32_t> codePoints1252(const std::string& text)
{
    std::vector<char32_t> points;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        points.push_back(b >= 0x80 && b < 0xA0 ? kHigh1252[b - 0x80] : b);
    }
    return points;
}

// The code points of a text that is valid UTF-8; none for another.
std::optional<std::vector<char32_t>> codePointsUtf8(const std::string& text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (decoder.hasError())
        return std::nullopt;
    std::vector<char32_t> points;
    for (const char32_t point : decoded.toUcs4())
        points.push_back(point);
    return points;
}

// A valid UTF-8 text in Normalization Form C, as Qt makes it; none for
// another text.
std::optional<std::string> inNfc(const std::string& text)
{
    if (!codePointsUtf8(text))
        return std::nullopt;
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .normalized(QString::NormalizationForm_C)
        .toStdString();
}

int sign(int v) { return (v > 0) - (v < 0); }

int order(const std::vector<char32_t>& a, const std::vector<char32_t>& b)
{
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end()))
        return -1;
    return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end()) ? 1 : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\r');
    const std::string first = input.substr(0, cut);
    const std::string second = cut == std::string::npos ? std::string() : input.substr(cut + 1);

    FUZZ_CHECK(keyOf(first, TextEncoding::Windows1252) == definedKey(first, TextEncoding::Windows1252));
    // A UTF-8 key is in NFC, so that one name typed with combining accents
    // or precomposed letters is one key.
    const std::optional<std::string> utf8Key = keyOf(first, TextEncoding::Utf8);
    const std::optional<std::string> definedUtf8 = definedKey(first, TextEncoding::Utf8);
    FUZZ_CHECK(utf8Key.has_value() == definedUtf8.has_value());
    if (definedUtf8)
        if (const std::optional<std::string> nfc = inNfc(*definedUtf8))
            FUZZ_CHECK(*utf8Key == *nfc);

    FUZZ_CHECK(sign(compareNameKeys(first, second, TextEncoding::Windows1252)) ==
               order(codePoints1252(first), codePoints1252(second)));
    const auto firstPoints = codePointsUtf8(first);
    const auto secondPoints = codePointsUtf8(second);
    if (firstPoints && secondPoints)
        FUZZ_CHECK(sign(compareNameKeys(first, second, TextEncoding::Utf8)) == order(*firstPoints, *secondPoints));
    return 0;
}

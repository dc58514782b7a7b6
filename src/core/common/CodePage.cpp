/*
 * Converts text between Windows-1252 bytes, UTF-8 bytes and QString, and puts UTF-8 into NFC. One
 * table serves both directions: decoding indexes it by byte, encoding searches it by code point,
 * so the two agree. Conversion into Windows-1252 goes through a QString that is normalized and
 * then encoded, while conversion into UTF-8 works on the bytes directly. Several functions first
 * test for ASCII or well-formed input and then return or decode it as it stands.
 */
#include "core/common/CodePage.h"

#include "core/common/Utf8Sequences.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <array>

namespace ombrix {

namespace {

// Bytes 0x80 to 0x9F; every other byte stands for the code point of its value.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte of a character, or -1 when Windows-1252 has none.
int cp1252Byte(char32_t codePoint)
{
    // Here the byte equals the code point. U+0080 to U+009F must go through the table instead:
    // U+0081 stands at index 1 and gives 0x81, but U+0080 is not in it and gives -1, since 0x80
    // belongs to U+20AC.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    for (std::size_t i = 0; i < kCp1252High.size(); ++i)
        if (kCp1252High[i] == codePoint)
            return static_cast<int>(0x80 + i);
    return -1;
}

bool isAscii(std::string_view bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Each character of the text gives one byte, one that the code page lacks
// "?"; complete tells whether there was none.
std::string encodeCp1252(const QString& text, bool& complete)
{
    complete = true;
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (auto it = text.cbegin(); it != text.cend(); ++it) {
        char32_t cp = it->unicode();
        // A surrogate pair is one character in two units; joined, it gives one "?" instead of two.
        // A lone surrogate keeps its own value, which has no byte, and gives "?" as well.
        if (it->isHighSurrogate() && it + 1 != text.cend() && (it + 1)->isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(*it, *(it + 1));
            ++it;
        }
        const int byte = cp1252Byte(cp);
        if (byte < 0)
            complete = false;
        out += static_cast<char>(byte < 0 ? '?' : byte);
    }
    return out;
}

// Well-formed UTF-8 decoded; a U+FEFF at its start is a character like any
// other (QString::fromUtf8 would drop it as a byte-order mark).
QString fromWellFormedUtf8(std::string_view bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// UTF-8 decoded, each stray byte as U+FFFD.
QString decodeUtf8(std::string_view bytes)
{
    if (isWellFormedUtf8(bytes))
        return fromWellFormedUtf8(bytes);
    // Replacing the stray bytes first makes the input well-formed, which the decoding helper
    // relies on: 41 FF becomes 41 EF BF BD.
    return fromWellFormedUtf8(textToUtf8(bytes, TextEncoding::Utf8));
}

} // namespace

const char* encodingName(TextEncoding encoding) { return encoding == TextEncoding::Utf8 ? "UTF-8" : "Windows-1252"; }

char32_t cp1252CodePoint(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : static_cast<char32_t>(byte);
}

bool hasCp1252Form(char32_t codePoint) { return cp1252Byte(codePoint) >= 0; }

QString decodeText(std::string_view bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return decodeUtf8(bytes);
    // Each byte gives exactly one UTF-16 unit, as the table holds nothing above U+FFFF. The size
    // is therefore known beforehand, and the loop fills every unit left uninitialized here.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes)
        *out++ = QChar(static_cast<char16_t>(cp1252CodePoint(static_cast<unsigned char>(c))));
    return text;
}

std::string textToUtf8(std::string_view bytes, TextEncoding encoding)
{
    std::string out;
    out.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[at]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++at;
        } else if (encoding == TextEncoding::Windows1252) {
            appendUtf8(out, cp1252CodePoint(c));
            ++at;
        } else {
            char32_t codePoint = 0;
            const std::size_t length = utf8SequenceAt(bytes.data() + at, bytes.size() - at, codePoint);
            // Only the one byte is passed over, so that a character right behind it is still
            // found: E2 41 gives U+FFFD and then "A".
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                ++at;
            } else {
                out.append(bytes.substr(at, length));
                at += length;
            }
        }
    }
    return out;
}

std::string_view asUtf8(std::string_view bytes, TextEncoding encoding, std::string& storage)
{
    // For Windows-1252 only ASCII may pass unchanged: C3 A9 is well-formed UTF-8, yet there it
    // means two characters. The view returned points into bytes or into storage, so it holds only
    // while that one lives unchanged.
    if (encoding == TextEncoding::Utf8 ? isWellFormedUtf8(bytes) : isAscii(bytes))
        return bytes;
    storage = textToUtf8(bytes, encoding);
    return storage;
}

bool mayChangeInNfc(std::string_view utf8)
{
    // Continuation bytes are at most 0xBF and cannot reach this bound. A stray high byte can,
    // which costs a needless normalization but alters no text.
    for (const char c : utf8)
        if (static_cast<unsigned char>(c) >= kLowestExtendingLead)
            return true;
    return false;
}

std::string utf8InNfc(std::string_view utf8)
{
    if (!mayChangeInNfc(utf8))
        return std::string(utf8);
    std::string out;
    std::size_t at = 0;
    while (at < utf8.size()) {
        // The well-formed run from here, then the stray byte after it.
        std::size_t end = at;
        while (end < utf8.size()) {
            char32_t codePoint = 0;
            const std::size_t length = utf8SequenceAt(utf8.data() + end, utf8.size() - end, codePoint);
            if (length == 0)
                break;
            end += length;
        }
        // The run is empty when a stray byte comes first or follows another. For 65 CC 81 FF the
        // run is the first three bytes, which compose to C3 A9, and FF is then appended untouched.
        const QString run = fromWellFormedUtf8(utf8.substr(at, end - at));
        out += run.normalized(QString::NormalizationForm_C).toStdString();
        if (end < utf8.size())
            out += utf8[end++];
        at = end;
    }
    return out;
}

std::string utf8ToText(std::string_view text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8 || isAscii(text))
        return std::string(text);
    bool complete = true;
    // Stray bytes decode to U+FFFD and so end as "?". The flag is not looked at, because a text is
    // given even when characters are lost.
    return encodeCp1252(decodeUtf8(text).normalized(QString::NormalizationForm_C), complete);
}

bool convertText(std::string_view bytes, TextEncoding from, TextEncoding to, std::string& out)
{
    if (from == to || isAscii(bytes)) {
        out.assign(bytes);
        return true;
    }
    if (to == TextEncoding::Utf8) {
        out = textToUtf8(bytes, from);
        return true;
    }
    // Tested before decoding, which expects well-formed bytes; this is also what makes a stray
    // byte fail the conversion instead of turning into "?".
    if (!isWellFormedUtf8(bytes))
        return false;
    const QString text = fromWellFormedUtf8(bytes);
    bool complete = true;
    // For example 65 CC 81 composes to U+00E9 and gives the single byte E9; without NFC the accent
    // alone would have no byte and the conversion would fail.
    out = encodeCp1252(text.normalized(QString::NormalizationForm_C), complete);
    return complete;
}

std::size_t cutCharacterTail(std::string_view utf8)
{
    std::size_t continuations = 0;
    std::size_t i = utf8.size();
    // Steps back over at most three continuation bytes, the most that one sequence can have, to
    // reach the byte that may lead them.
    while (continuations < 3 && i > 0 && (static_cast<unsigned char>(utf8[i - 1]) & 0xC0) == 0x80) {
        --i;
        ++continuations;
    }
    if (i == 0)
        return 0;
    const auto lead = static_cast<unsigned char>(utf8[i - 1]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A text ending in E2 82 has one continuation byte and a lead that asks for three bytes in
    // all: 3 > 2, so 2 is returned. With E2 82 AC the character is whole and the result is 0.
    return length > continuations + 1 ? continuations + 1 : 0;
}

std::string givenTextToUtf8(std::string_view bytes)
{
    if (QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())).isValidUtf8())
        return std::string(bytes);
    return cp1252ToUtf8(bytes);
}

} // namespace ombrix

#include "core/common/CodePage.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace ombrix {

namespace {

constexpr const char* kWindows1252 = "windows-1252";

// The code point of every byte, taken once from Qt's Windows-1252 decoder:
// keys are compared and list rows decoded byte by byte, far too often to ask
// the decoder each time. The five bytes that Windows-1252 leaves undefined
// decode to the C1 controls of the same value, as Windows converts them.
const std::array<char32_t, 256>& cp1252Table()
{
    static const std::array<char32_t, 256> table = [] {
        std::array<char32_t, 256> codes{};
        QByteArray bytes(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            bytes[i] = static_cast<char>(i);
        QStringDecoder decoder(kWindows1252, QStringConverter::Flag::Stateless);
        const QString decoded = decoder(bytes);
        for (int i = 0; i < 256; ++i)
            codes[static_cast<std::size_t>(i)] = i < decoded.size() ? decoded[i].unicode() : static_cast<char32_t>(i);
        return codes;
    }();
    return table;
}

// Windows-1252 is one byte per character: each character of the text gives
// one byte, and one that the code page lacks gives the encoder's substitute.
// Those places are found by the character, so that a real U+001A stays.
std::string encodeCp1252(const QString& text, bool& complete)
{
    QStringEncoder encoder(kWindows1252, QStringConverter::Flag::Stateless);
    const QByteArray encoded = encoder(text);
    complete = !encoder.hasError();
    std::string out(encoded.constData(), static_cast<std::size_t>(encoded.size()));
    if (complete)
        return out;
    std::size_t at = 0;
    for (auto it = text.cbegin(); it != text.cend() && at < out.size(); ++it, ++at) {
        char32_t cp = it->unicode();
        if (it->isHighSurrogate() && it + 1 != text.cend() && (it + 1)->isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(*it, *(it + 1));
            ++it;
        }
        if (!hasCp1252Form(cp))
            out[at] = '?';
    }
    return out;
}

} // namespace

const char* encodingName(TextEncoding encoding) { return encoding == TextEncoding::Utf8 ? "UTF-8" : "Windows-1252"; }

char32_t cp1252CodePoint(unsigned char byte) { return cp1252Table()[byte]; }

bool hasCp1252Form(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return true;
    const auto& table = cp1252Table();
    for (int byte = 0x80; byte < 0xA0; ++byte)
        if (table[static_cast<std::size_t>(byte)] == codePoint)
            return true;
    return false;
}

QString decodeText(std::string_view bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    const auto& table = cp1252Table();
    for (const char c : bytes)
        *out++ = QChar(static_cast<char16_t>(table[static_cast<unsigned char>(c)]));
    return text;
}

std::string textToUtf8(std::string_view bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return std::string(bytes);
    return decodeText(bytes, encoding).toStdString();
}

std::string_view asUtf8(std::string_view bytes, TextEncoding encoding, std::string& storage)
{
    if (encoding == TextEncoding::Utf8)
        return bytes;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            storage = textToUtf8(bytes, encoding);
            return storage;
        }
    }
    return bytes;
}

std::string utf8ToText(std::string_view text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return std::string(text);
    bool complete = true;
    return encodeCp1252(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), complete);
}

bool convertText(std::string_view bytes, TextEncoding from, TextEncoding to, std::string& out)
{
    if (from == to) {
        out.assign(bytes);
        return true;
    }
    if (to == TextEncoding::Utf8) {
        out = textToUtf8(bytes, from);
        return true;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError())
        return false;
    bool complete = true;
    out = encodeCp1252(text, complete);
    return complete;
}

std::size_t cutCharacterTail(std::string_view utf8)
{
    std::size_t continuations = 0;
    std::size_t i = utf8.size();
    while (continuations < 3 && i > 0 && (static_cast<unsigned char>(utf8[i - 1]) & 0xC0) == 0x80) {
        --i;
        ++continuations;
    }
    if (i == 0)
        return 0;
    const auto lead = static_cast<unsigned char>(utf8[i - 1]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return length > continuations + 1 ? continuations + 1 : 0;
}

std::string givenTextToUtf8(std::string_view bytes)
{
    if (QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())).isValidUtf8())
        return std::string(bytes);
    return cp1252ToUtf8(bytes);
}

} // namespace ombrix

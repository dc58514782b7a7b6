#include "common/EncodingDetector.h"

#include <cstdint>
#include <cstring>

namespace ombrix {

namespace {

// Where the first byte of 0x80 or above lies (the size when there is none).
// Most text is ASCII: 32 bytes are looked at together.
std::size_t firstHighByte(std::string_view bytes)
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    const char* p = bytes.data();
    std::size_t i = 0;
    for (; i + 32 <= bytes.size(); i += 32) {
        std::uint64_t a, b, c, d;
        std::memcpy(&a, p + i, 8);
        std::memcpy(&b, p + i + 8, 8);
        std::memcpy(&c, p + i + 16, 8);
        std::memcpy(&d, p + i + 24, 8);
        if ((a | b | c | d) & kHighBits)
            break;
    }
    for (; i < bytes.size(); ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return i;
    return bytes.size();
}

// A character of 0x80..0x9F or above 0xFF may lack a form in Windows-1252;
// written as one pass without branches, so that the compiler looks at many
// characters at a time.
bool mayLackCp1252Form(const QChar* begin, const QChar* end)
{
    bool outside = false;
    for (const QChar* c = begin; c != end; ++c) {
        const char16_t u = c->unicode();
        outside |= (u >= 0x80) & ((u < 0xA0) | (u > 0xFF));
    }
    return outside;
}

} // namespace

EncodingDetector::EncodingDetector() : m_utf8(QStringDecoder::Utf8) {}

// The first three bytes are gathered (a block may be shorter) to look for
// the byte-order mark.
void EncodingDetector::takeStart(std::string_view& block)
{
    const std::size_t want = kUtf8ByteOrderMark.size() - m_start.size();
    const std::size_t n = want < block.size() ? want : block.size();
    m_start.append(block.substr(0, n));
    block.remove_prefix(n);
    if (m_start.size() < kUtf8ByteOrderMark.size())
        return;
    m_startTaken = true;
    m_byteOrderMark = m_start == kUtf8ByteOrderMark;
    const std::string start = m_byteOrderMark ? std::string() : m_start;
    m_start.clear();
    if (!start.empty())
        validate(start);
}

void EncodingDetector::feed(std::string_view block)
{
    if (m_decided)
        return;
    if (!m_startTaken) {
        takeStart(block);
        if (!m_startTaken)
            return;
    }
    validate(block);
}

// Only the bytes from the first high byte on are decoded; an ASCII block
// after a sequence that a block end cut is decoded from its start, so that
// the cut sequence is found incomplete.
void EncodingDetector::validate(std::string_view bytes)
{
    if (m_decided || bytes.empty())
        return;
    const std::size_t first = m_pendingSequence ? 0 : firstHighByte(bytes);
    if (first == bytes.size())
        return;
    m_sawHighByte = true;
    const std::string_view tail = bytes.substr(first);
    m_decoded.resize(static_cast<std::size_t>(m_utf8.requiredSpace(static_cast<qsizetype>(tail.size()))));
    QChar* const end = m_utf8.appendToBuffer(m_decoded.data(), QByteArrayView(tail.data(), static_cast<qsizetype>(tail.size())));
    m_pendingSequence = static_cast<unsigned char>(tail.back()) >= 0x80;
    if (m_utf8.hasError())
        m_invalid = true;
    if (m_fits)
        noteCharacters(m_decoded.data(), end);
    m_decided = m_byteOrderMark ? !m_fits : m_invalid;
}

void EncodingDetector::noteCharacters(const QChar* begin, const QChar* end)
{
    if (m_invalid) {
        m_fits = false;
        return;
    }
    if (!mayLackCp1252Form(begin, end))
        return;
    for (const QChar* c = begin; c != end; ++c) {
        char32_t cp = c->unicode();
        if (c->isHighSurrogate() && c + 1 != end && (c + 1)->isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(*c, *(c + 1));
            ++c;
        }
        if (!hasCp1252Form(cp)) {
            m_fits = false;
            return;
        }
    }
}

TextForm EncodingDetector::finish()
{
    if (!m_startTaken && !m_start.empty()) {
        // A file shorter than the byte-order mark.
        const std::string start = m_start;
        m_start.clear();
        m_startTaken = true;
        validate(start);
    }
    // A sequence cut by the end of the file is not valid: one ASCII byte
    // more makes the decoder say so.
    if (!m_decided && m_pendingSequence)
        validate("\n");
    TextForm form;
    form.byteOrderMark = m_byteOrderMark;
    form.plainAscii = !m_sawHighByte;
    form.encoding = m_byteOrderMark || (m_sawHighByte && !m_invalid) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    form.fitsWindows1252 = form.encoding == TextEncoding::Windows1252 || (m_fits && !m_invalid);
    return form;
}

} // namespace ombrix

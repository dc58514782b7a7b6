#include "core/common/EncodingDetector.h"

#include <QByteArrayView>

#include <algorithm>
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

// The bytes of the sequence that a lead byte starts (1 for any other byte):
// what the validation needs to keep a cut sequence whole.
std::size_t sequenceLength(char lead)
{
    const unsigned char c = static_cast<unsigned char>(lead);
    return c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
}

} // namespace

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
    m_decided = m_byteOrderMark;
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

// Only the bytes from the first high byte on are validated (by Qt). A
// sequence that the end of a block cuts is kept back and validated whole,
// joined with the first bytes of the next block.
void EncodingDetector::validate(std::string_view bytes)
{
    if (m_decided || bytes.empty())
        return;
    if (!m_cut.empty()) {
        const std::size_t need = std::min(sequenceLength(m_cut.front()) - m_cut.size(), bytes.size());
        m_cut.append(bytes.substr(0, need));
        bytes.remove_prefix(need);
        if (m_cut.size() < sequenceLength(m_cut.front()))
            return;
        m_invalid = !QByteArrayView(m_cut.data(), static_cast<qsizetype>(m_cut.size())).isValidUtf8();
        m_cut.clear();
    }
    const std::size_t first = firstHighByte(bytes);
    if (m_invalid || first == bytes.size()) {
        m_decided = m_invalid;
        return;
    }
    m_sawHighByte = true;
    bytes.remove_prefix(first);
    // A lead byte among the last three whose sequence runs past the end.
    std::size_t whole = bytes.size();
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const unsigned char c = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if (c >= 0xC0) {
            if (sequenceLength(bytes[bytes.size() - back]) > back)
                whole = bytes.size() - back;
            break;
        }
        if (c < 0x80)
            break;
    }
    m_cut.assign(bytes.substr(whole));
    m_invalid = !QByteArrayView(bytes.data(), static_cast<qsizetype>(whole)).isValidUtf8();
    m_decided = m_invalid;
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
    // A sequence cut by the end of the file is not valid.
    if (!m_cut.empty())
        m_invalid = true;
    TextForm form;
    form.byteOrderMark = m_byteOrderMark;
    form.plainAscii = !m_byteOrderMark && !m_sawHighByte;
    form.encoding = m_byteOrderMark || (m_sawHighByte && !m_invalid) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    return form;
}

} // namespace ombrix

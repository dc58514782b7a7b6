#include "core/common/EncodingDetector.h"

#include "core/common/Utf8Counting.h"
#include "core/common/Utf8Sequences.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace ombrix {

namespace {

// Where the first byte of 0x80 or above lies from at on (size when there is
// none). Most text is ASCII: 32 bytes are looked at together.
std::size_t nextHighByte(const char* p, std::size_t at, std::size_t size)
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    for (; at + 32 <= size; at += 32) {
        std::uint64_t a, b, c, d;
        std::memcpy(&a, p + at, 8);
        std::memcpy(&b, p + at + 8, 8);
        std::memcpy(&c, p + at + 16, 8);
        std::memcpy(&d, p + at + 24, 8);
        if ((a | b | c | d) & kHighBits)
            break;
    }
    for (; at < size; ++at)
        if (static_cast<unsigned char>(p[at]) >= 0x80)
            return at;
    return size;
}

bool isUtf16Mark(std::string_view start)
{
    return start.size() >= 2 && ((start[0] == '\xFF' && start[1] == '\xFE') || (start[0] == '\xFE' && start[1] == '\xFF'));
}

} // namespace

// The first three bytes are gathered (a block may be shorter) to look for
// the byte-order marks.
void EncodingDetector::takeStart(std::string_view& block)
{
    const std::size_t want = kUtf8ByteOrderMark.size() - m_start.size();
    const std::size_t n = std::min(want, block.size());
    m_start.append(block.substr(0, n));
    block.remove_prefix(n);
    if (m_start.size() < kUtf8ByteOrderMark.size())
        return;
    m_startTaken = true;
    m_byteOrderMark = m_start == kUtf8ByteOrderMark;
    m_utf16 = isUtf16Mark(m_start);
    m_decided = m_byteOrderMark || m_utf16;
    const std::string start = m_decided ? std::string() : m_start;
    m_start.clear();
    if (!start.empty())
        scanBlock(start);
}

void EncodingDetector::feed(std::string_view block)
{
    if (m_decided)
        return;
    if (!m_startTaken) {
        takeStart(block);
        if (!m_startTaken || m_decided)
            return;
    }
    scanBlock(block);
}

// Counts the sequences and stray bytes from the start of bytes until the
// position passes stopAfter; gives that position. Unless the bytes are the
// last of the file, a sequence that their end cuts is left unscanned.
std::size_t EncodingDetector::scan(const char* bytes, std::size_t size, std::size_t stopAfter, bool last)
{
    std::size_t at = 0;
    while (at < stopAfter) {
        at = nextHighByte(bytes, at, size);
        if (at >= size)
            return size;
        m_sawHighByte = true;
        char32_t codePoint = 0;
        const std::size_t length = utf8SequenceAt(bytes + at, size - at, codePoint);
        if (length > 0) {
            ++m_sequences;
            m_longerSequences = m_longerSequences || static_cast<unsigned char>(bytes[at]) >= kLowestExtendingLead;
            at += length;
            continue;
        }
        if (!last && size - at < 4 && isUtf8SequenceStart(std::string_view(bytes + at, size - at)))
            return at;
        ++m_strayBytes;
        ++at;
    }
    return at;
}

// A sequence that the end of a block cuts is kept back and scanned whole,
// joined with the first bytes of the next block.
void EncodingDetector::scanBlock(std::string_view bytes)
{
    if (bytes.empty())
        return;
    std::size_t from = 0;
    if (!m_cut.empty()) {
        const std::size_t carried = m_cut.size();
        m_cut.append(bytes.substr(0, std::min<std::size_t>(3, bytes.size())));
        const std::size_t at = scan(m_cut.data(), m_cut.size(), carried, false);
        if (at < carried) {
            // The block is too short to complete the sequence.
            m_cut.erase(0, at);
            return;
        }
        from = at - carried;
        m_cut.clear();
    }
    bytes.remove_prefix(from);
    if (scanWellFormed(bytes))
        return;
    const std::size_t at = scan(bytes.data(), bytes.size(), bytes.size(), false);
    m_cut.assign(bytes.substr(at));
}

// Most blocks are well-formed UTF-8 or ASCII: they are validated and their
// sequences counted at once. False, with nothing counted, when the block
// holds a stray byte.
bool EncodingDetector::scanWellFormed(std::string_view bytes)
{
    const std::size_t first = nextHighByte(bytes.data(), 0, bytes.size());
    if (first == bytes.size())
        return true;
    // A sequence that the end of the block cuts waits for the next block.
    std::size_t whole = bytes.size();
    for (std::size_t back = 1; back <= 3 && back <= bytes.size() - first; ++back) {
        const auto c = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if (c >= 0xC0) {
            if (isUtf8SequenceStart(bytes.substr(bytes.size() - back)))
                whole = bytes.size() - back;
            break;
        }
        if (c < 0x80)
            break;
    }
    const std::string_view checked = bytes.substr(first, whole - first);
    if (!countWellFormedUtf8(checked, m_sequences, m_longerSequences))
        return false;
    m_sawHighByte = true;
    m_cut.assign(bytes.substr(whole));
    return true;
}

TextForm EncodingDetector::finish()
{
    if (!m_startTaken && !m_start.empty()) {
        // A file shorter than the byte-order mark.
        const std::string start = m_start;
        m_start.clear();
        m_startTaken = true;
        m_utf16 = isUtf16Mark(start);
        if (!m_utf16)
            scanBlock(start);
    }
    // A sequence cut by the end of the file: its bytes form none.
    if (!m_cut.empty()) {
        scan(m_cut.data(), m_cut.size(), m_cut.size(), true);
        m_cut.clear();
    }
    TextForm form;
    form.utf16 = m_utf16;
    form.byteOrderMark = m_byteOrderMark;
    form.plainAscii = !m_byteOrderMark && !m_utf16 && !m_sawHighByte;
    const bool mostlyUtf8 = m_sequences > 0 && m_sequences > m_strayBytes;
    form.encoding = m_byteOrderMark || mostlyUtf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    form.twoByteSequencesOnly =
        mostlyUtf8 && !m_byteOrderMark && !m_utf16 && m_strayBytes == 0 && !m_longerSequences;
    return form;
}

} // namespace ombrix

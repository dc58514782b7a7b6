#pragma once

#include "core/common/CodePage.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace ombrix {

// What a text file was found to be: its encoding, and whether it starts with
// the UTF-8 byte-order mark (which is no part of its text).
struct TextForm {
    TextEncoding encoding = TextEncoding::Windows1252;
    bool byteOrderMark = false;
    // No byte-order mark and no byte of 0x80 or above: the same text in
    // either encoding. (A file with the mark is UTF-8 whatever follows, and
    // is not looked at further.)
    bool plainAscii = true;
    // The file starts with a UTF-16 byte-order mark (FF FE or FE FF): text
    // the tools do not read.
    bool utf16 = false;
    // UTF-8 read whole (no byte-order mark) that is well-formed and whose
    // sequences are all of two bytes below U+0300 (no byte of 0xCC or above):
    // every continuation byte is the second of a letter's two, and no
    // character joins the one in front of it.
    bool twoByteSequencesOnly = false;
};

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Decides a file's encoding from its bytes, given block by block from the
// start, in one pass that keeps nothing of them. A file is UTF-8 when it
// starts with the byte-order mark, or when it holds at least one well-formed
// multi-byte sequence and those outnumber the bytes that form no sequence
// (one stray byte among thousands of UTF-8 characters does not make it
// Windows-1252); otherwise it is Windows-1252. The pass stops at a byte-order
// mark; otherwise it takes the whole file.
class EncodingDetector {
public:
    void feed(std::string_view block);
    // True once the rest of the file cannot change the decision: the reader
    // may stop.
    bool decided() const { return m_decided; }
    // The form of the bytes given so far, taken as the whole file.
    TextForm finish();

private:
    void takeStart(std::string_view& block);
    std::size_t scan(const char* bytes, std::size_t size, std::size_t stopAfter, bool last);
    void scanBlock(std::string_view bytes);
    bool scanWellFormed(std::string_view bytes);

    std::string m_start;
    // The start of a sequence that the end of the last block cut.
    std::string m_cut;
    bool m_startTaken = false;
    bool m_sawHighByte = false;
    bool m_byteOrderMark = false;
    bool m_utf16 = false;
    bool m_decided = false;
    // A sequence from a byte of 0xCC or above was seen.
    bool m_longerSequences = false;
    unsigned long long m_sequences = 0;
    unsigned long long m_strayBytes = 0;
};

} // namespace ombrix

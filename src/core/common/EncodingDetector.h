#pragma once

#include "core/common/CodePage.h"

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
};

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Decides a file's encoding from its bytes, given block by block from the
// start, in one pass that keeps nothing of them: UTF-8 when the file starts
// with the byte-order mark, or when it holds bytes of 0x80 and above and all
// of them form valid UTF-8; otherwise Windows-1252. The pass stops at the mark
// and at the first byte that is not UTF-8.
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
    void validate(std::string_view bytes);

    std::string m_start;
    // The start of a sequence that the end of the last block cut.
    std::string m_cut;
    bool m_startTaken = false;
    bool m_sawHighByte = false;
    bool m_invalid = false;
    bool m_byteOrderMark = false;
    bool m_decided = false;
};

} // namespace ombrix

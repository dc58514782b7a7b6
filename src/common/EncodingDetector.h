#pragma once

#include "common/CodePage.h"

#include <QStringDecoder>

#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

// What a text file was found to be: its encoding, whether it starts with the
// UTF-8 byte-order mark (which is no part of its text), and whether every
// character it holds has a form in Windows-1252.
struct TextForm {
    TextEncoding encoding = TextEncoding::Windows1252;
    bool byteOrderMark = false;
    // No byte of 0x80 or above: the same text in either encoding.
    bool plainAscii = true;
    bool fitsWindows1252 = true;
};

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Decides a file's encoding from its bytes, given block by block from the
// start, in one pass that keeps nothing of them: UTF-8 when the file starts
// with the byte-order mark, or when it holds bytes of 0x80 and above and all
// of them form valid UTF-8; otherwise Windows-1252.
class EncodingDetector {
public:
    EncodingDetector();

    void feed(std::string_view block);
    // True once the rest of the file cannot change the decision (nor any
    // part of the form): the reader may stop.
    bool decided() const { return m_decided; }
    // The form of the bytes given so far, taken as the whole file.
    TextForm finish();

private:
    void takeStart(std::string_view& block);
    void validate(std::string_view bytes);
    void noteCharacters(const QChar* begin, const QChar* end);

    QStringDecoder m_utf8;
    std::vector<QChar> m_decoded;
    std::string m_start;
    bool m_startTaken = false;
    bool m_sawHighByte = false;
    // The last byte decoded was a high one: a sequence may go on in the
    // next block.
    bool m_pendingSequence = false;
    bool m_invalid = false;
    bool m_fits = true;
    bool m_byteOrderMark = false;
    bool m_decided = false;
};

} // namespace ombrix

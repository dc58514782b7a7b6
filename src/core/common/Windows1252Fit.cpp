#include "core/common/Windows1252Fit.h"

#include "core/common/CodePage.h"
#include "core/common/MessageCatalogue.h"
#include "core/common/Utf8Sequences.h"

#include <QList>

#include <cstdio>

namespace ombrix {

namespace {

// Far more marks on one letter than any script puts there: looked at as
// they are.
constexpr qsizetype kLongestCluster = 64;

// QString::fromUcs4 would drop a U+FEFF at the start as a byte-order mark.
void appendCodePoint(QString& text, char32_t c)
{
    if (QChar::requiresSurrogates(c)) {
        text.append(QChar(QChar::highSurrogate(c)));
        text.append(QChar(QChar::lowSurrogate(c)));
    } else {
        text.append(QChar(static_cast<char16_t>(c)));
    }
}

} // namespace

std::string Windows1252Lack::describe() const
{
    char number[16];
    if (strayByte) {
        std::snprintf(number, sizeof number, "%02X", byte);
        return messageText(MessageId::StrayByteOnLine, {number, std::to_string(line)});
    }
    std::snprintf(number, sizeof number, "%04X", static_cast<unsigned>(codePoint));
    std::string character;
    appendUtf8(character, codePoint);
    return messageText(MessageId::CharacterOnLine, {number, character, std::to_string(line)});
}

// A cluster lacks a form when a character of it does and NFC does not turn
// it into characters that all have one.
void Windows1252Fit::closeCluster()
{
    if (m_clusterLacks && !m_lack) {
        const QString composed = m_cluster.normalized(QString::NormalizationForm_C);
        for (const char32_t c : composed.toUcs4()) {
            if (!hasCp1252Form(c)) {
                m_lack = Windows1252Lack{m_line, false, 0, c};
                break;
            }
        }
    }
    m_cluster.clear();
    m_clusterLacks = false;
}

void Windows1252Fit::lackStrayByte(unsigned char byte)
{
    closeCluster();
    if (!m_lack)
        m_lack = Windows1252Lack{m_line, true, byte, 0};
}

void Windows1252Fit::take(char32_t c)
{
    if (QChar::combiningClass(c) != 0 && m_cluster.size() < kLongestCluster) {
        // A mark: it joins the letter in front of it, which NFC may compose
        // with it.
        if (m_cluster.isEmpty() && m_lastStarter != 0)
            appendCodePoint(m_cluster, m_lastStarter);
        appendCodePoint(m_cluster, c);
        m_clusterLacks = m_clusterLacks || !hasCp1252Form(c);
        return;
    }
    closeCluster();
    if (m_lack)
        return;
    m_lastStarter = c;
    if (c == '\r' || c == '\n') {
        if (c == '\r' || !m_afterCr)
            ++m_line;
        m_afterCr = c == '\r';
        m_lastStarter = 0;
        return;
    }
    m_afterCr = false;
    if (!hasCp1252Form(c)) {
        appendCodePoint(m_cluster, c);
        m_clusterLacks = true;
    }
}

void Windows1252Fit::feed(std::string_view block)
{
    std::size_t at = 0;
    // A sequence that the end of the last block cut, completed.
    while (!m_cut.empty() && at < block.size() && !m_lack) {
        m_cut += block[at++];
        char32_t c = 0;
        const std::size_t length = utf8SequenceAt(m_cut.data(), m_cut.size(), c);
        if (length > 0) {
            take(c);
            m_cut.clear();
        } else if (!isUtf8SequenceStart(m_cut)) {
            lackStrayByte(static_cast<unsigned char>(m_cut[0]));
            m_cut.clear();
        }
    }
    while (at < block.size() && !m_lack) {
        const auto byte = static_cast<unsigned char>(block[at]);
        if (byte < 0x80 && m_cluster.isEmpty() && byte != '\r' && byte != '\n') {
            m_afterCr = false;
            m_lastStarter = byte;
            ++at;
            continue;
        }
        char32_t c = 0;
        const std::size_t length = utf8SequenceAt(block.data() + at, block.size() - at, c);
        if (length > 0) {
            take(c);
            at += length;
        } else if (isUtf8SequenceStart(block.substr(at))) {
            m_cut.assign(block.substr(at));
            return;
        } else {
            lackStrayByte(byte);
        }
    }
}

std::optional<Windows1252Lack> Windows1252Fit::finish()
{
    if (!m_cut.empty() && !m_lack)
        lackStrayByte(static_cast<unsigned char>(m_cut[0]));
    m_cut.clear();
    closeCluster();
    return m_lack;
}

} // namespace ombrix

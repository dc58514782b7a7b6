#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace ombrix {

// The first place where a UTF-8 text holds what Windows-1252 cannot: a
// character without a form there once the text is in NFC (a letter and its
// combining accent that Windows-1252 has precomposed are fine), or a byte
// that is not UTF-8 text.
struct Windows1252Lack {
    // Counted from 1; a line ends at CR LF, a lone CR or a lone LF.
    unsigned long long line = 0;
    bool strayByte = false;
    unsigned char byte = 0;
    char32_t codePoint = 0;

    // "U+0150 (Ő) on line 5", or "byte 0xB0 on line 5, which is not UTF-8
    // text".
    std::string describe() const;
};

// Looks for that place in a text given block by block, keeping at most the
// characters of one letter with its marks.
class Windows1252Fit {
public:
    void feed(std::string_view block);
    // False once a lack was met: the reader may stop.
    bool fitsSoFar() const { return !m_lack; }
    // The first lack in the blocks given, taken as the whole text.
    std::optional<Windows1252Lack> finish();

private:
    void take(char32_t codePoint);
    void closeCluster();
    void lackStrayByte(unsigned char byte);

    std::string m_cut;
    unsigned long long m_line = 1;
    bool m_afterCr = false;
    // The letter being read with the marks that follow it: what NFC may
    // join into one character.
    QString m_cluster;
    // The last character that is no mark (0 at the start of a line).
    char32_t m_lastStarter = 0;
    bool m_clusterLacks = false;
    std::optional<Windows1252Lack> m_lack;
};

} // namespace ombrix

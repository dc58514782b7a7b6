#pragma once

#include <QStringDecoder>
#include <QStringEncoder>

#include <string_view>

namespace ombrix {

// Whether every character of a UTF-8 text, given block by block, has a form
// in Windows-1252; a byte that is not UTF-8 has none. Checked by Qt's
// converters, as the text would be converted.
class Windows1252Fit {
public:
    Windows1252Fit();

    void feed(std::string_view block);
    // False once a character without a form was met: the reader may stop.
    bool fitsSoFar() const { return m_fits; }
    // The answer for the blocks given, taken as the whole text.
    bool finish();

private:
    QStringDecoder m_utf8;
    QStringEncoder m_windows1252;
    bool m_fits = true;
};

} // namespace ombrix

#include "core/common/Windows1252Fit.h"

namespace ombrix {

Windows1252Fit::Windows1252Fit()
    : m_utf8(QStringDecoder::Utf8), m_windows1252("windows-1252", QStringConverter::Flag::Stateless)
{
}

void Windows1252Fit::feed(std::string_view block)
{
    if (!m_fits)
        return;
    const QString text = m_utf8(QByteArrayView(block.data(), static_cast<qsizetype>(block.size())));
    // The conversion happens when its result is taken.
    const QByteArray converted = m_windows1252.encode(text);
    m_fits = !m_utf8.hasError() && !m_windows1252.hasError();
}

// A sequence cut by the end of the text is not valid: one ASCII byte more
// makes the decoder say so.
bool Windows1252Fit::finish()
{
    feed("\n");
    return m_fits;
}

} // namespace ombrix

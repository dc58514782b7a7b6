/*
 * Decodes a name by whether its bytes are valid UTF-8: "caf" followed by byte E9 is not, so it is
 * converted from Windows-1252 and shows as "café".
 */
#include "windows/movenew/FileNameText.h"

#include "core/common/CodePage.h"

#include <QByteArrayView>

namespace ombrix {

QString fileNameText(const std::string& name)
{
    const QByteArrayView bytes(name.data(), static_cast<qsizetype>(name.size()));
    return QString::fromUtf8(bytes.isValidUtf8() ? name : cp1252ToUtf8(name));
}

} // namespace ombrix

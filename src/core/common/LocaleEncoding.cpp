#include "core/common/LocaleEncoding.h"

#include <langinfo.h>
#include <locale.h>
#include <strings.h>

namespace ombrix {

TextEncoding localeEncoding()
{
    // A locale of its own, so that the program's locale is not changed.
    const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return TextEncoding::Windows1252;
    const char* codeset = nl_langinfo_l(CODESET, locale);
    const bool utf8 = codeset && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0);
    freelocale(locale);
    return utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

TextEncoding addedTextEncoding(const TextForm& input)
{
    return input.plainAscii ? localeEncoding() : input.encoding;
}

} // namespace ombrix

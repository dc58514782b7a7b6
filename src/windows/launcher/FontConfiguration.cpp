#include "windows/launcher/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

namespace ombrix {

void loadFontConfiguration()
{
    // fontconfig's own start also parses every template of conf.avail, only
    // to list them for fc-conflist; no font lookup uses that list, and
    // reading it took a tenth of the program's start. The files loaded here,
    // and so every match, are those of fontconfig's own start.
    FcConfig* config = FcConfigCreate();
    if (!config)
        return;
    bool usable = FcConfigParseAndLoad(config, nullptr, FcTrue);
    if (usable) {
        // Without a cache folder fontconfig's start sets a fallback one;
        // leave that case to it.
        FcStrList* cacheFolders = FcConfigGetCacheDirs(config);
        usable = cacheFolders && FcStrListNext(cacheFolders);
        if (cacheFolders)
            FcStrListDone(cacheFolders);
    }
    if (usable && FcConfigBuildFonts(config))
        FcConfigSetCurrent(config); // takes a reference of its own
    FcConfigDestroy(config);
}

} // namespace ombrix

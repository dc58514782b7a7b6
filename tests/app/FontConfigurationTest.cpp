#include "windows/launcher/FontConfiguration.h"

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

using namespace ombrix;

// Each case runs in a child process of its own (EXPECT_EXIT), since
// fontconfig's configuration is made current once in a process. The parent
// never uses fontconfig, so each child starts as the program does.

namespace {

struct FileList {
    std::set<std::string> loaded;
    std::set<std::string> listedOnly;
};

FileList configurationFiles(FcConfig* config)
{
    FileList files;
    FcConfigFileInfoIter iter;
    FcConfigFileInfoIterInit(config, &iter);
    do {
        FcChar8* name = nullptr;
        FcChar8* description = nullptr;
        FcBool enabled = FcFalse;
        if (!FcConfigFileInfoIterGet(config, &iter, &name, &description, &enabled))
            break;
        (enabled ? files.loaded : files.listedOnly).insert(reinterpret_cast<const char*>(name));
        FcStrFree(name);
        FcStrFree(description);
    } while (FcConfigFileInfoIterNext(config, &iter));
    return files;
}

// The file fontconfig draws pattern in under config; empty if none.
std::string matchedFile(FcConfig* config, const char* pattern)
{
    FcPattern* request = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    FcConfigSubstitute(config, request, FcMatchPattern);
    FcDefaultSubstitute(request);
    FcResult result;
    FcPattern* match = FcFontMatch(config, request, &result);
    std::string file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(request);
    return file;
}

int fail(const std::string& why)
{
    std::fprintf(stderr, "%s\n", why.c_str());
    return 1;
}

int sameAsFontconfigsOwnStart()
{
    loadFontConfiguration();
    FcConfig* current = FcConfigGetCurrent();
    const std::unique_ptr<FcConfig, void (*)(FcConfig*)> ownStartConfig(FcInitLoadConfigAndFonts(),
                                                                         FcConfigDestroy);
    FcConfig* ownStart = ownStartConfig.get();
    if (!current || !ownStart || current == ownStart)
        return fail("no configuration of its own was made current");
    const FileList ours = configurationFiles(current);
    const FileList theirs = configurationFiles(ownStart);
    if (ours.loaded.empty() || ours.loaded != theirs.loaded)
        return fail("the files loaded differ from those of fontconfig's start");
    if (!ours.listedOnly.empty())
        return fail("templates were parsed only to be listed");
    for (const char* pattern : {"MS Sans Serif", "System:bold", "Bookman Old Style:light", "sans-serif", "serif",
                                "monospace", "Liberation Sans:bold"}) {
        const std::string file = matchedFile(current, pattern);
        if (file.empty() || file != matchedFile(ownStart, pattern))
            return fail(std::string("\"") + pattern + "\" is drawn from another file: " + file);
    }
    return 0;
}

int unreadableConfigurationLeftToFontconfig()
{
    setenv("FONTCONFIG_FILE", "/nonexistent/fonts.conf", 1);
    loadFontConfiguration();
    // fontconfig's own start falls back on the standard font folders.
    if (matchedFile(nullptr, "sans-serif").empty())
        return fail("no font can be matched");
    return 0;
}

// fontconfig keeps its configuration to the end of the process; handing it
// back before the child ends leaves the sanitizers' leak check nothing of it.
int afterReleasingFontconfig(int exitCode)
{
    FcFini();
    return exitCode;
}

} // namespace

TEST(FontConfiguration, LoadsWhatFontconfigsOwnStartLoadsLessTheTemplateList)
{
    EXPECT_EXIT(std::exit(afterReleasingFontconfig(sameAsFontconfigsOwnStart())), ::testing::ExitedWithCode(0), "");
}

TEST(FontConfiguration, AnUnreadableConfigurationIsLeftToFontconfigsOwnStart)
{
    EXPECT_EXIT(std::exit(afterReleasingFontconfig(unreadableConfigurationLeftToFontconfig())),
                ::testing::ExitedWithCode(0), "");
}

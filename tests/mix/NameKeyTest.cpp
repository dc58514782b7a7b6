/*
 * Checks how a name key is cut out of an item line and how two keys compare. One form of
 * makeNameKey returns the key; the other fills a string passed in and serves here for the lines
 * that must throw. compareNameKeys is judged by its sign alone, on fixed keys and then on keys
 * made from lines.
 */
#include "core/common/Failure.h"
#include "core/mix/NameKey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ombrix;

TEST(NameKey, KeysOfItemLines)
{
    struct Case {
        const char* line;
        const char* key;
    };
    // The key starts at the first capital followed by a small letter or a full stop, and the last
    // character is dropped once outer blanks are gone. So "  # Abies alba /  " loses its slash but
    // keeps the blank before it. A "<" gets a blank in front even where one already stands.
    const Case cases[] = {
        {"# Abies alba/", "Abies alba"},
        {"  # Abies alba /  ", "Abies alba "},
        {"# Abies alba<Silver fir>/", "Abies alba <Silver fir>"},
        {"# Abies alba <Silver fir>/", "Abies alba  <Silver fir>"},
        {"# A. alba/", "A. alba"},
        {"# *Abies alba/", "Abies alba"},
        {"# X Abies/", "Abies"},
        {"# Abies alba/ 1,2/", "Abies alba/ 1,2"},
        // A capital and a small letter inside the comment still start the key.
        {"# X <Ab>/", "Ab>"},
        {"#\tAb/", "Ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(makeNameKey(c.line, TextEncoding::Windows1252), c.key);
    }
}

TEST(NameKey, LinesWithoutKeyFailWithKindFive)
{
    // "#Abies alba/" fails because nothing separates the name from the #; the other lines have no
    // capital followed by a small letter or full stop.
    for (const char* line : {"# ABIES alba/", "#Abies alba/", "#a/", "#/", "#", "  #A  ", "# X Y/"}) {
        SCOPED_TRACE(line);
        std::string key = "kept storage";
        try {
            makeNameKey(line, key, TextEncoding::Windows1252);
            ADD_FAILURE() << "no failure, key " << key;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), ErrorKind::InvalidArgument);
        }
    }
}

TEST(NameKey, KeysAreOrderedByCodePoint)
{
    // Each key sorts before the next one.
    const std::vector<std::string> ascending = {
        "A. alba", "Abies", "Abies Zeta", "Abies alba", "Abies alba  <Silver fir>", "Abies alba var. alpina",
        "Abies alba\xE9", "Abies alba\x80",
    };
    for (std::size_t i = 0; i + 1 < ascending.size(); ++i) {
        SCOPED_TRACE(ascending[i] + " / " + ascending[i + 1]);
        EXPECT_LT(compareNameKeys(ascending[i], ascending[i + 1], TextEncoding::Windows1252), 0);
        EXPECT_GT(compareNameKeys(ascending[i + 1], ascending[i], TextEncoding::Windows1252), 0);
    }
    // In Windows-1252 0x9C is U+0153 and 0x80 is U+20AC, so both follow 0xE9 (U+00E9) although
    // their bytes are smaller. Comparing raw bytes would fail here.
    const std::string characters[] = {" ", ".", "0", "9", "<", "A", "Z", "a", "z", "\xC0", "\xE9", "\x9C", "\x80"};
    for (std::size_t i = 0; i + 1 < std::size(characters); ++i) {
        SCOPED_TRACE("character " + std::to_string(i) + " before the next");
        EXPECT_LT(compareNameKeys("Ab" + characters[i], "Ab" + characters[i + 1], TextEncoding::Windows1252), 0);
    }
    EXPECT_EQ(compareNameKeys("Abies alba", "Abies alba", TextEncoding::Windows1252), 0);
    EXPECT_EQ(compareNameKeys("", "", TextEncoding::Windows1252), 0);
}

TEST(NameKey, CommentMakesTwoNamesDiffer)
{
    const std::string bare = makeNameKey("# Abies alba/", TextEncoding::Windows1252);
    const std::string commented = makeNameKey("# Abies alba <Silver fir>/", TextEncoding::Windows1252);
    EXPECT_NE(bare, commented);
    EXPECT_LT(compareNameKeys(bare, commented, TextEncoding::Windows1252), 0);
    // The closing character is dropped whatever it is, so only the name counts.
    EXPECT_EQ(makeNameKey("# Larix decidua)", TextEncoding::Windows1252), makeNameKey("   # Larix decidua/", TextEncoding::Windows1252));
}

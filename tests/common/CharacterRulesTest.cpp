#include "core/common/CharacterRules.h"
#include "core/common/Failure.h"
#include "core/common/ItemsFile.h"
#include "core/common/TwoColumnPage.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace ombrix;
using namespace ombrix::test;

namespace {

constexpr auto kUtf8 = TextEncoding::Utf8;
constexpr auto kCp1252 = TextEncoding::Windows1252;

} // namespace

// "é" takes two bytes in UTF-8, "’" three, "🌲" four; each is one character.
TEST(CharacterRules, CountAndCutInCharacters)
{
    const std::string text = "a\xC3\xA9\xE2\x80\x99\xF0\x9F\x8C\xB2z";
    EXPECT_EQ(characterCount(text, kUtf8), 5u);
    EXPECT_EQ(characterCount(text, kCp1252), text.size());
    EXPECT_EQ(firstCharacters(text, 2, kUtf8), "a\xC3\xA9");
    EXPECT_EQ(firstCharacters(text, 3, kUtf8), "a\xC3\xA9\xE2\x80\x99");
    EXPECT_EQ(firstCharacters(text, 9, kUtf8), text);
    EXPECT_EQ(firstCharacters(text, 2, kCp1252), "a\xC3");
    EXPECT_EQ(characterAt(text, 3, kUtf8), "\xF0\x9F\x8C\xB2");
    EXPECT_EQ(characterAt(text, 5, kUtf8), "");
    EXPECT_EQ(withoutFirstCharacters(text, 4, kUtf8), "z");
    EXPECT_EQ(lastCharacterStart(text, kUtf8), text.size() - 1);
    EXPECT_EQ(lastCharacterStart("a\xC3\xA9", kUtf8), 1u);
    std::string padded = "\xC3\xA9t\xC3\xA9";
    padToCharacters(padded, 5, kUtf8);
    EXPECT_EQ(padded, "\xC3\xA9t\xC3\xA9  ");
    // A stray continuation byte stays with what stands in front of it, and
    // counts for nothing at the start: joined texts count as their sum.
    EXPECT_EQ(characterCount("\x80" "a\x80", kUtf8), 1u);
    EXPECT_EQ(firstCharacters("a\x80z", 1, kUtf8), "a\x80");
    EXPECT_EQ(firstCharacters("\x80z", 0, kUtf8), "\x80");
}

TEST(CharacterRules, NamePortionCountsCharacters)
{
    struct Case {
        const char* line;
        TextEncoding encoding;
        const char* portion;
    };
    const Case cases[] = {
        {"# \xC3\x89. Desv./", kUtf8, "\xC3\x89. Desv."},
        {"\xE2\x80\x98 muhly\xE2\x80\x99", kUtf8, "muhly"},
        {"#\xC3\xA9\xC3\xA9\xC3\xA9", kUtf8, "\xC3\xA9"},
        {"#\xC3\xA9\xC3\xA9", kCp1252, "\xA9\xC3"},
        {"# \xC3\xA9", kUtf8, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(namePortion(c.line, c.encoding), c.portion) << escaped(c.line);
    // Two characters of four bytes are still too few.
    EXPECT_EQ(failureKind([] { namePortion("#\xE2\x80\x99", kUtf8); }), ErrorKind::InvalidArgument);
    EXPECT_EQ(failureKind([] { namePortion("#\xC3\xA9", kCp1252); }), 0);
}

// The cut at 38 characters and the second column at 40 count characters:
// a character that crosses the cut is dropped whole.
TEST(CharacterRules, TwoColumnLineCutsAndAlignsCharacters)
{
    const std::string e = "\xC3\xA9";
    const std::string quote = "\xE2\x80\x99";
    const std::string left = std::string(36, 'a') + e + e + quote + "zz";
    const std::string right = std::string(37, 'b') + quote + e;
    const std::string line = twoColumnLine(left, right, kUtf8);
    EXPECT_BYTES_EQ(std::string(36, 'a') + e + e + " " + std::string(37, 'b') + quote, line);
    EXPECT_EQ(characterCount(line, kUtf8), 39u + 38u);
    // In Windows-1252 every byte is a character, as it always was.
    EXPECT_BYTES_EQ(std::string(36, 'a') + e + " " + std::string(37, 'b') + "\xE2", twoColumnLine(left, right, kCp1252));
}

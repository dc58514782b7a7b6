#include "core/common/CharacterRules.h"
#include "core/common/Failure.h"
#include "core/common/ItemsFile.h"
#include "core/common/TwoColumnPage.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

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
}

// A byte that forms no sequence is one character of its own, wherever it
// stands, and a cut keeps it whole.
TEST(CharacterRules, AStrayByteIsOneCharacter)
{
    struct Case {
        const char* name;
        std::string text;
        std::size_t count;
        std::size_t firstTwo; // bytes of the first two characters
        std::size_t lastStart;
    };
    const Case cases[] = {
        {"continuation bytes", "\x80" "a\x80", 3, 2, 2},
        {"a Windows-1252 degree sign", "5\xB0" "C", 3, 2, 2},
        {"a lead byte cut by ASCII", "\xE2\x86z", 3, 2, 2},
        {"a lead byte cut by the end", "a\xE2\x86", 3, 2, 2},
        {"a sequence after a stray byte", "\xB0\xC3\xA9", 2, 3, 1},
        {"an overlong form", "\xC0\xAFx", 3, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(characterCount(c.text, kUtf8), c.count);
        EXPECT_EQ(characterPrefixSize(c.text, 2, kUtf8), c.firstTwo);
        EXPECT_EQ(lastCharacterStart(c.text, kUtf8), c.lastStart);
    }
}

// A cut is found from the first byte beyond ASCII wherever it lies, in
// short and long texts alike: an "é" (two bytes, one character) and an
// acute accent (two bytes that join the character before them) at every
// place of texts of 1 to 24 ASCII characters, cut at every count.
TEST(CharacterRules, ACutFindsTheFirstByteBeyondAsciiAtAnyPlace)
{
    for (std::size_t length = 0; length <= 24; ++length) {
        const std::string ascii(length, 'a');
        for (std::size_t count = 0; count <= length + 2; ++count) {
            SCOPED_TRACE("ASCII length " + std::to_string(length) + ", count " + std::to_string(count));
            std::size_t taken = 99;
            EXPECT_EQ(characterPrefixSize(ascii, count, kUtf8, &taken), std::min(count, length));
            EXPECT_EQ(taken, std::min(count, length));
        }
        for (std::size_t at = 0; at <= length; ++at) {
            const std::string accented = ascii.substr(0, at) + "\xC3\xA9" + ascii.substr(at);
            const std::string marked = ascii.substr(0, at) + "\xCC\x81" + ascii.substr(at);
            for (std::size_t count = 0; count <= length + 2; ++count) {
                SCOPED_TRACE("length " + std::to_string(length) + ", beyond ASCII at " + std::to_string(at) +
                             ", count " + std::to_string(count));
                const std::size_t accentedCharacters = std::min(count, length + 1);
                std::size_t taken = 99;
                EXPECT_EQ(characterPrefixSize(accented, count, kUtf8, &taken),
                          accentedCharacters <= at ? accentedCharacters : accentedCharacters + 1);
                EXPECT_EQ(taken, accentedCharacters);
                // The mark is taken with the character in front of it; at the
                // start of the text it is a character of its own.
                const std::size_t markedCharacters = std::min(count, at == 0 ? length + 1 : length);
                std::size_t markedBytes = markedCharacters;
                if (at == 0 && markedCharacters >= 1)
                    markedBytes = markedCharacters + 1;
                else if (at > 0 && markedCharacters >= at)
                    markedBytes = markedCharacters + 2;
                EXPECT_EQ(characterPrefixSize(marked, count, kUtf8, &taken), markedBytes);
                EXPECT_EQ(taken, markedCharacters);
            }
        }
    }
}

// Combining marks, zero-width joiners and non-joiners, variation selectors
// and U+FEFF count with the character in front of them; a cut never parts
// them from it. East Asian wide characters count as one.
TEST(CharacterRules, MarksCountWithTheCharacterBeforeThem)
{
    const std::string acute = "\xCC\x81";       // U+0301, Mn
    const std::string enclosing = "\xE2\x83\x9D"; // U+20DD, Me
    const std::string spacing = "\xE0\xA4\xBE"; // U+093E, Mc
    const std::string zwj = "\xE2\x80\x8D";
    const std::string zwnj = "\xE2\x80\x8C";
    const std::string selector = "\xEF\xB8\x8F"; // U+FE0F
    const std::string feff = "\xEF\xBB\xBF";
    const std::string wide = "\xE6\xBC\xA2";     // U+6F22
    struct Case {
        const char* name;
        std::string text;
        std::size_t count;
        std::string firstTwo;
        std::string last;
    };
    const Case cases[] = {
        {"NFD e-acute", "e" + acute + "te", 3, "e" + acute + "t", "e"},
        {"two marks on one letter", "ae" + acute + acute, 2, "ae" + acute + acute, "e" + acute + acute},
        {"an enclosing mark", "1" + enclosing + "2", 2, "1" + enclosing + "2", "2"},
        {"a spacing mark", "\xE0\xA4\x95" + spacing + "x", 2, "\xE0\xA4\x95" + spacing + "x", "x"},
        {"joiners", "a" + zwj + "b" + zwnj + "c", 3, "a" + zwj + "b" + zwnj, "c"},
        {"a variation selector", "\xE2\x9C\x8C" + selector + "!", 2, "\xE2\x9C\x8C" + selector + "!", "!"},
        {"U+FEFF inside a line", "a" + feff + "b", 2, "a" + feff + "b", "b"},
        {"a mark at the start", acute + "ab", 3, acute + "a", "b"},
        {"a mark after a stray byte", "\xB0" + acute + "C", 2, "\xB0" + acute + "C", "C"},
        {"wide characters", wide + wide + "x", 3, wide + wide, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(characterCount(c.text, kUtf8), c.count);
        EXPECT_BYTES_EQ(c.firstTwo, std::string(firstCharacters(c.text, 2, kUtf8)));
        EXPECT_BYTES_EQ(c.last, c.text.substr(lastCharacterStart(c.text, kUtf8)));
        // In Windows-1252 each byte stays a character.
        EXPECT_EQ(characterCount(c.text, kCp1252), c.text.size());
    }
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
        // The last character keeps its marks: they go with it.
        {"# Abies alba/\xCC\x81", kUtf8, "Abies alba"},
        {"#e\xCC\x81\xCC\x81xy/", kUtf8, "xy"},
        {"# 5\xB0/", kUtf8, "5\xB0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(escaped(c.line));
        EXPECT_EQ(namePortion(c.line, c.encoding), c.portion);
    }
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

// A cell's cut and the column after it count what the reader sees: an NFD
// letter is one character, kept with its accent or dropped with it, also
// when its accent comes in the next part given to the cell.
TEST(CharacterRules, TwoColumnRowKeepsMarksWithTheirLetter)
{
    const std::string acute = "\xCC\x81";
    const std::string left = std::string(36, 'a') + "e" + acute + "e" + acute + "e" + acute;
    EXPECT_BYTES_EQ(std::string(36, 'a') + "e" + acute + "e" + acute + " " + "x" + acute,
                    twoColumnLine(left, "x" + acute, kUtf8));
    // A mark that starts the right cell goes with the blank in front of it:
    // the cell still holds 38 characters.
    const std::string right = acute + std::string(40, 'b');
    EXPECT_BYTES_EQ("a" + std::string(38, ' ') + acute + std::string(38, 'b'), twoColumnLine("a", right, kUtf8));
    EXPECT_EQ(characterCount(twoColumnLine("a", right, kUtf8), kUtf8), 39u + 38u);
    struct Case {
        const char* name;
        std::vector<std::string> parts;
        std::string cell;
    };
    const Case cases[] = {
        {"a mark given after its letter, inside the cell", {std::string(10, 'a') + "e", acute + "z"},
         std::string(10, 'a') + "e" + acute + "z" + std::string(27, ' ')},
        {"a mark given after the 38th character", {std::string(38, 'a'), acute + "z"},
         std::string(38, 'a') + acute + " "},
        {"a mark given after a character that was cut", {std::string(37, 'a'), "bc", acute}, std::string(38, 'a').replace(37, 1, "b") + " "},
        {"a stray byte counts one", {std::string(36, 'a') + "\xB0\xB0\xB0"}, std::string(36, 'a') + "\xB0\xB0 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoColumnRow row(kUtf8);
        for (const std::string& part : c.parts)
            row.append(part);
        row.endLeftCell();
        EXPECT_BYTES_EQ(c.cell, std::string(row.text()));
    }
}

// The count of a text without marks that join, from words, against the
// count character by character: every length up to past five words, made of
// ASCII, leads of two-byte sequences (0xC2 to 0xCB, and 0xC0, 0xC1, which
// start none), continuation bytes in and out of place; a byte of 0xCC or
// above anywhere gives none.
TEST(CharacterRules, TwoByteCountIsTheCharacterCount)
{
    const unsigned char pieces[] = {'a', ' ', 0xC3, 0xA9, 0xC2, 0x80, 0xCB, 0xBF, 0x80, 0xBF, 0xC0, 0xC1, 0xC3, 'z', 0x7F};
    for (std::size_t size = 0; size <= 42; ++size) {
        for (std::size_t start = 0; start < sizeof pieces; ++start) {
            for (std::size_t step = 1; step <= 4; ++step) {
                std::string text;
                for (std::size_t i = 0; i < size; ++i)
                    text += static_cast<char>(pieces[(start + i * step) % sizeof pieces]);
                SCOPED_TRACE(testing::Message() << "size " << size << ", start " << start << ", step " << step);
                EXPECT_EQ(twoByteCharacterCount(text), std::optional<std::size_t>(characterCount(text, kUtf8)));
                for (const unsigned char beyond : {0xCCu, 0xE2u, 0xFFu}) {
                    for (std::size_t at = 0; at < size; ++at) {
                        std::string withBeyond = text;
                        withBeyond[at] = static_cast<char>(beyond);
                        ASSERT_EQ(twoByteCharacterCount(withBeyond), std::nullopt) << "at " << at;
                    }
                }
            }
        }
    }
}

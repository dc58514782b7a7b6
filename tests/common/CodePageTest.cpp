#include "core/common/CodePage.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>

using namespace ombrix;

TEST(CodePage, DecodesAndEncodesWindows1252)
{
    EXPECT_EQ(cp1252ToUtf8("Abies"), "Abies");
    EXPECT_EQ(cp1252ToUtf8("\xE9\x80\x92\xFF"), "é€’ÿ");
    // Byte 0x81 stands for no printable character; mapping it to U+0081 keeps the round trip
    // lossless.
    EXPECT_EQ(cp1252ToUtf8("\x81"), "\xC2\x81");
    EXPECT_EQ(utf8ToCp1252("é€’ÿ"), "\xE9\x80\x92\xFF");
    EXPECT_EQ(utf8ToCp1252("Ω漢😀x"), "???x");
    EXPECT_EQ(utf8ToCp1252("a\xC3"), "a?"); // a cut sequence
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(one)), one) << byte;
    }
    EXPECT_EQ(cp1252CodePoint(0x80), U'\u20AC');
    EXPECT_EQ(cp1252CodePoint('A'), U'A');
    EXPECT_EQ(cp1252CodePoint(0xE9), U'\u00E9');
}

// The table of 0x80 to 0x9F is the program's own: the same bytes whatever
// the toolkit was built with, the five undefined bytes standing for the C1
// controls of their value and back.
TEST(CodePage, Windows1252HighBytesAreTheProgramsOwn)
{
    const char32_t expected[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    for (int byte = 0x80; byte < 0xA0; ++byte) {
        EXPECT_EQ(cp1252CodePoint(static_cast<unsigned char>(byte)), expected[byte - 0x80]) << byte;
        EXPECT_TRUE(hasCp1252Form(expected[byte - 0x80])) << byte;
    }
    for (const char* undefined : {"\xC2\x81", "\xC2\x8D", "\xC2\x8F", "\xC2\x90", "\xC2\x9D"}) {
        SCOPED_TRACE("second byte " + std::to_string(static_cast<unsigned char>(undefined[1])));
        EXPECT_EQ(utf8ToCp1252(undefined), std::string(1, undefined[1]));
    }
    EXPECT_FALSE(hasCp1252Form(0x0080));
    EXPECT_FALSE(hasCp1252Form(0x0100));
    EXPECT_EQ(utf8ToCp1252("\xE2\x82\xAC"), "\x80");
}

// Typed text and converted lines are put into NFC before they take
// Windows-1252: an NFD letter finds its precomposed byte.
TEST(CodePage, Windows1252TakesTextInNfc)
{
    EXPECT_EQ(utf8ToCp1252("Flore e\xCC\x81te\xCC\x81 \xE2\x86\x92"), "Flore \xE9t\xE9 ?");
    EXPECT_EQ(utf8ToCp1252("A\xCC\x8A S\xCC\x8C \xE2\x84\xAB"), "\xC5 \x8A \xC5");
    EXPECT_EQ(utf8ToCp1252("O\xCC\x8B"), "?");
    std::string out;
    EXPECT_TRUE(convertText("a\xCC\x81", TextEncoding::Utf8, TextEncoding::Windows1252, out));
    EXPECT_EQ(out, "\xE1");
    EXPECT_FALSE(convertText("5\xB0", TextEncoding::Utf8, TextEncoding::Windows1252, out));
    EXPECT_FALSE(convertText("O\xCC\x8B", TextEncoding::Utf8, TextEncoding::Windows1252, out));
    EXPECT_EQ(utf8InNfc("e\xCC\x81\xB0" "e\xCC\x81"), "\xC3\xA9\xB0\xC3\xA9");
}

// In UTF-8 a stray byte is shown as U+FFFD, one for each byte.
TEST(CodePage, StrayBytesShowAsReplacementCharacters)
{
    const std::string text = "5\xB0" "C \xE2\x86\x92 \xE2\x86";
    const std::string shown = "5\xEF\xBF\xBD" "C \xE2\x86\x92 \xEF\xBF\xBD\xEF\xBF\xBD";
    EXPECT_EQ(textToUtf8(text, TextEncoding::Utf8), shown);
    std::string storage;
    EXPECT_EQ(asUtf8(text, TextEncoding::Utf8, storage), shown);
    EXPECT_EQ(decodeText(text, TextEncoding::Utf8).toStdString(), shown);
    EXPECT_EQ(asUtf8("ok \xE2\x86\x92", TextEncoding::Utf8, storage), "ok \xE2\x86\x92");
    // U+FEFF at the start of a text is a character, not a byte-order mark.
    EXPECT_EQ(decodeText("\xEF\xBB\xBFx", TextEncoding::Utf8).size(), 2);
    EXPECT_EQ(utf8ToCp1252("\xEF\xBB\xBFx"), "?x");
    EXPECT_EQ(utf8InNfc("\xB0\xEF\xBB\xBF" "e\xCC\x81"), "\xB0\xEF\xBB\xBF\xC3\xA9");
}

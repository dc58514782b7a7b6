#include "core/common/CodePage.h"

#include <gtest/gtest.h>

using namespace ombrix;

TEST(CodePage, DecodesAndEncodesWindows1252)
{
    EXPECT_EQ(cp1252ToUtf8("Abies"), "Abies");
    EXPECT_EQ(cp1252ToUtf8("\xE9\x80\x92\xFF"), "é€’ÿ");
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

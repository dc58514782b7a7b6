/*
 * Pins down the small text rules shared by the programs: which blanks are trimmed, how a number is
 * read from the start of a text, and how numbers are laid out for printing. Reading a number
 * either gives a value that fits sixteen signed bits or throws a Failure of kind Overflow.
 */
#include "core/common/Failure.h"
#include "core/common/Blanks.h"
#include "core/common/NumberText.h"
#include "core/common/MessageCatalogue.h"

#include <gtest/gtest.h>

using namespace ombrix;

TEST(TextRules, BlanksRemovedAreSpacesOnly)
{
    EXPECT_EQ(trimBlanks("  a b  "), "a b");
    EXPECT_EQ(trimBlanks("\ta \t"), "\ta \t");
    EXPECT_EQ(trimBlanks("    "), "");
    EXPECT_EQ(trimLeadingBlanks("  x  "), "x  ");
    EXPECT_EQ(trimTrailingBlanks("  x  "), "  x");
    EXPECT_TRUE(isBlank("   "));
    EXPECT_FALSE(isBlank(" \t "));
}

TEST(TextRules, LeadingNumberValue)
{
    struct Case {
        const char* text;
        int value;
    };
    // Blanks, tabs and line feeds are skipped even between digits, so " 1 2 " is 12. Halves go to
    // the even neighbour: 61.5 gives 62, but 60.5 gives 60 and 2.5 gives 2. Reading stops at the
    // first character that cannot continue the number.
    const Case cases[] = {
        {"60", 60},     {"60.5", 60},  {"61.5", 62},    {"007", 7},   {"12abc", 12}, {"abc", 0},
        {"1e2", 100},   {"1.5", 2},    {"2.5", 2},      {"", 0},      {"-3", -3},    {"+4", 4},
        {" 1 2 ", 12},  {"1\t5", 15},  {"1\n6", 16},    {"-", 0},     {"5.", 5},     {".5", 0},
        {"1e", 1},      {"2E1x", 20},  {"32767", 32767}, {"-32768", -32768}, {"3-", 3}, {"1,5", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(leadingNumberValue(c.text), c.value);
    }
}

TEST(TextRules, LeadingNumberValueOutsideSixteenBitsOverflows)
{
    // The range is judged after rounding: 32767.5 becomes 32768 and overflows.
    for (const char* text : {"40000", "32768", "-32769", "32767.5", "1e9", "1e999"}) {
        SCOPED_TRACE(text);
        try {
            leadingNumberValue(text);
            ADD_FAILURE() << "no failure";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), ErrorKind::Overflow);
        }
    }
}

TEST(TextRules, PrintedNumbersAndErrorNumbers)
{
    // A printed number has a place for its sign in front and a blank behind, so two blanks and "
    // 45 " make three before the digits.
    EXPECT_EQ("Number of names =  " + printedNumber(45), "Number of names =   45 ");
    EXPECT_EQ(printedNumber(0), " 0 ");
    EXPECT_EQ(signPlaceNumber(7), " 7");
    EXPECT_EQ(errorNumberText(75), "Error number   75");
    EXPECT_EQ(errorNumberText(5), "Error number   5");
    EXPECT_EQ(padRight(" 7", 6), " 7    ");
    EXPECT_EQ(padRight(" 12345", 6), " 12345");
}

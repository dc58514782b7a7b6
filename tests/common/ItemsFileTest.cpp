/*
 * Checks which lines count as item lines and which part of such a line is its name.
 */
#include "core/common/Failure.h"
#include "core/common/ItemsFile.h"

#include <gtest/gtest.h>

using namespace ombrix;

TEST(ItemsFile, ItemLinesAndNamePortions)
{
    // A # anywhere in the line is enough, even inside angle brackets.
    EXPECT_TRUE(isItemLine("   # Abies alba/"));
    EXPECT_TRUE(isItemLine("1,2 3<see #4>/"));
    EXPECT_FALSE(isItemLine("X Abies alba/"));
    EXPECT_FALSE(isItemLine(""));

    struct Case {
        const char* line;
        const char* portion;
    };
    // The portion is cut by position: the first two characters and the last one go, so #Abies
    // alba/ loses its A and #a/ leaves nothing.
    const Case cases[] = {
        {"# Abies alba/", "Abies alba"},
        {"# Abies alba <Silver fir>/", "Abies alba <Silver fir>"},
        {"#Abies alba/", "bies alba"},
        {"#a/", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(namePortion(c.line, TextEncoding::Windows1252), c.portion);
    }
    // With fewer than three characters there is nothing to cut from, and the call throws instead
    // of returning an empty name.
    for (const char* shortLine : {"", "#", "#/"}) {
        SCOPED_TRACE(shortLine);
        try {
            namePortion(shortLine, TextEncoding::Windows1252);
            ADD_FAILURE();
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), ErrorKind::InvalidArgument);
        }
    }
}

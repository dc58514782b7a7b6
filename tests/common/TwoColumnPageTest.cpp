#include "core/common/Failure.h"
#include "core/common/TwoColumnPage.h"

#include <gtest/gtest.h>

#include <string>

using namespace ombrix;

TEST(TwoColumnPage, TwoColumnLineCutsCellsAndStartsTheSecondAtColumn40)
{
    EXPECT_EQ(twoColumnLine("ab", "cd"), "ab" + std::string(37, ' ') + "cd");
    const std::string long1(50, 'x');
    const std::string long2(50, 'y');
    const std::string line = twoColumnLine(long1, long2);
    EXPECT_EQ(line, std::string(38, 'x') + " " + std::string(38, 'y'));
    EXPECT_EQ(twoColumnLine("", "z  "), std::string(39, ' ') + "z  ");
}

TEST(TwoColumnPage, PageBufferHoldsEntriesOneTo200)
{
    PageBuffer<std::string> page;
    page.entry(200) = "last";
    EXPECT_EQ(page.entry(200), "last");
    for (int k : {201, -1}) {
        SCOPED_TRACE("entry " + std::to_string(k));
        try {
            page.entry(k);
            ADD_FAILURE();
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), ErrorKind::SubscriptOutOfRange);
        }
    }
}

// Combining marks count with the character in front of them, so a cell of
// 38 characters may hold any number of them: the row keeps them all.
TEST(TwoColumnPage, AUtf8RowHoldsACellOfAnyNumberOfMarks)
{
    std::string marked = "e";
    for (int i = 0; i < 400; ++i)
        marked += "\xCC\x81";
    TwoColumnRow row(TextEncoding::Utf8);
    row.append(marked + "abc");
    row.endLeftCell();
    row.append(marked);
    row.append('d');
    EXPECT_EQ(row.text(), marked + "abc" + std::string(35, ' ') + marked + "d");
    EXPECT_EQ(twoColumnLine(marked, marked, TextEncoding::Utf8), marked + std::string(38, ' ') + marked);
    // A stray byte is a character of its own.
    EXPECT_EQ(twoColumnLine(std::string(40, '\x80'), "", TextEncoding::Utf8), std::string(38, '\x80') + " ");
}

#include "core/common/Failure.h"
#include "core/common/TwoColumnPage.h"

#include <gtest/gtest.h>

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
        try {
            page.entry(k);
            ADD_FAILURE() << k;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), ErrorKind::SubscriptOutOfRange);
        }
    }
}

// A stray UTF-8 continuation byte counts for no character, so a cell of 38
// characters may hold any number of them: the row keeps them all.
TEST(TwoColumnPage, AUtf8RowHoldsACellOfAnyNumberOfStrayBytes)
{
    const std::string stray(400, '\x80');
    TwoColumnRow row(TextEncoding::Utf8);
    row.append(stray + "abc");
    row.endLeftCell();
    row.append(stray);
    row.append('d');
    EXPECT_EQ(row.text(), stray + "abc" + std::string(36, ' ') + stray + "d");
    EXPECT_EQ(twoColumnLine(stray, stray, TextEncoding::Utf8), stray + std::string(39, ' ') + stray);
}

/*
 * Types number lines into the Pick window and checks which items they take, in which order and
 * with which messages. One test gives single lines with ranges, fractions and refusals; the other
 * jumps back and forth over several lines in a file of 30 items. Unless the line itself ends the
 * selection, Finish follows, and the rows and Pikitems are compared with what the fixture builds
 * from the expected numbers.
 */
#include "PickHarness.h"

#include "windows/common/Messages.h"

#include <gtest/gtest.h>

using namespace ombrix;
using namespace ombrix::test;

namespace {

struct NumberLineCase {
    int itemCount;
    std::string line;
    // Expected items in the order typed, repeats included. They are compared only when
    // endsSelection is false, as an ended selection leaves the list empty.
    std::vector<int> taken;
    // Shown while the line is taken, before any closing message.
    std::vector<std::string> messages;
    // True when the line itself hides the window and brings back the launcher, with no Finish and
    // no Pikitems.
    bool endsSelection;
};

std::vector<std::string> notFound(std::initializer_list<int> numbers, int count)
{
    std::vector<std::string> texts;
    for (int n : numbers)
        texts.push_back(notFoundMessage(n, count));
    return texts;
}

} // namespace

// Halves round to the even number, so 1.5 and 2.5 both take item 2. A range without a start begins
// at item 1, 3-5-7 stops at 5, and 0 or a word takes nothing and gives no message. 40000 is above
// the 16-bit limit of 32767 and ends the selection, whereas 6 to 10 in a file of five items are
// told one by one and the line goes on to 2.
TEST(PickNumberLines, EachLineTakesItsItemsInOrder)
{
    const NumberLineCase cases[] = {
        {20, "12 15-17", {12, 15, 16, 17}, {}, false},
        {20, "3   5", {3, 5}, {}, false},
        {20, "  12 15-17  ", {12, 15, 16, 17}, {}, false},
        {20, "5-5", {5}, {}, false},
        {20, "2 5-3 7", {2}, {"Improper range:  5-3"}, true},
        {20, "2 3- 7", {2}, {"Improper range:  3-"}, true},
        {20, "-3", {1, 2, 3}, {}, false},
        {20, "3-5-7", {3, 4, 5}, {}, false},
        {20, "0", {}, {}, false},
        {20, "abc", {}, {}, false},
        {20, "1.5", {2}, {}, false},
        {20, "2.5", {2}, {}, false},
        {20, "1 40000 2", {1}, {Messages::kBeep, "Error number   6"}, true},
        {20, "7 3", {7, 3}, {}, false},
        {20, "5 5", {5, 5}, {}, false},
        {5, "3-10 2", {3, 4, 5, 2}, notFound({6, 7, 8, 9, 10}, 5), false},
        // A range that ends at the 16-bit limit stops there.
        {20, "32766-32767", {}, notFound({32766, 32767}, 20), false},
        // A line longer than a text box used to hold is taken whole.
        {20, "3" + std::string(40000, ' ') + "7", {3, 7}, {}, false},
    };
    for (const NumberLineCase& c : cases) {
        SCOPED_TRACE("line: " + c.line);
        PickHarness pick;
        const ItemsFixture fixture = ItemsFixture::numbered(c.itemCount);
        pick.useItems(fixture.bytes());
        pick.enter(c.line);
        EXPECT_EQ(pick.messages(), c.messages);
        if (c.endsSelection) {
            EXPECT_FALSE(fileExists(pick.pikitemsPath()));
            EXPECT_EQ(pick.launcherShown(), 1);
            EXPECT_FALSE(pick.window().isVisible());
            EXPECT_TRUE(pick.rows().empty());
            // The selection is already over, so there is no Finish to press.
            continue;
        }
        EXPECT_EQ(pick.rows(), fixture.rows(c.taken));
        pick.click("cmdFinish");
        EXPECT_EQ(pick.messages(), std::vector<std::string>{"Your output file is:  " + pick.pikitemsPath()});
        EXPECT_BYTES_EQ(fixture.pikitems(c.taken), pick.pikitems());
        // Finish leaves the rows in the list and does not bring back the launcher.
        EXPECT_EQ(pick.rows(), fixture.rows(c.taken));
        EXPECT_EQ(pick.launcherShown(), 0);
    }
}

TEST(PickNumberLines, AnyOrderGivesWhatReadingFromTheTopGives)
{
    struct OrderCase {
        std::vector<std::string> lines;
        // The numbers asked for, in order, including those past the 30 items, such as 40, 31 and
        // 35.
        std::vector<int> numbers;
        std::vector<std::string> messages;
    };
    std::vector<int> descending;
    std::string descendingLine;
    for (int n = 30; n >= 1; --n) {
        descending.push_back(n);
        descendingLine += std::to_string(n) + " ";
    }
    const OrderCase cases[] = {
        {{descendingLine}, descending, {}},
        {{"17 3 3 40 25 1 30 31 2 29 12-14 5 35 30 30 1"},
         {17, 3, 3, 40, 25, 1, 30, 31, 2, 29, 12, 13, 14, 5, 35, 30, 30, 1},
         notFound({40, 31, 35}, 30)},
        // Not found before the end has ever been met, then back and forth.
        {{"45 8", "7", "30 29-31 1", "8 8 9"},
         {45, 8, 7, 30, 29, 30, 31, 1, 8, 8, 9},
         notFound({45, 31}, 30)},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE("first line: " + c.lines.front());
        PickHarness pick;
        ItemsFixture fixture = ItemsFixture::numbered(30);
        fixture.openLastLine = true;
        pick.useItems(fixture.bytes());
        for (const std::string& line : c.lines)
            pick.enter(line);
        EXPECT_EQ(pick.rows(), fixture.rows(c.numbers));
        pick.click("cmdFinish");
        // The record is first read after Finish, so the not-found messages of all the lines stand
        // before the closing one.
        std::vector<std::string> messages = c.messages;
        messages.push_back("Your output file is:  " + pick.pikitemsPath());
        EXPECT_EQ(pick.messages(), messages);
        EXPECT_BYTES_EQ(fixture.pikitems(c.numbers), pick.pikitems());
    }
}

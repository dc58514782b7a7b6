/*
 * Checks what leaving the pick window and coming back does to a selection. The tests enter numbers
 * line by line, go away in the middle or after an ending, return, and compare the Pikitems file
 * with what the fixture gives for the same numbers. The marker on the Enter button is "1" in the
 * middle of a selection, and the next visit after an ending must find it back at "0".
 */
#include "PickHarness.h"

#include "windows/common/Messages.h"
#include "support/OtherApplication.h"

#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using namespace ombrix;
using namespace ombrix::test;

namespace {

// Another window of the program, such as a help window left open.
void lookAtAnotherWindow(PickHarness& pick)
{
    QWidget other;
    other.setWindowTitle(QStringLiteral("Pick help"));
    other.show();
    other.activateWindow();
    // The wait makes sure the pick window has really lost its active state; otherwise showAgain
    // would bring no new activation and the test would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    pick.showAgain();
}

} // namespace

TEST(PickActivate, ComingBackInTheMiddleOfAKeyboardSelectionKeepsItGoing)
{
    PickHarness pick;
    const ItemsFixture fixture = ItemsFixture::numbered(5);
    pick.useItems(fixture.bytes());
    pick.enter("2");
    lookAtAnotherWindow(pick);
    EXPECT_EQ(pick.openMarker(), "1");
    // Two numbers on one line are taken as typed, not sorted, so the output must hold items 2, 4
    // and 1 in that order.
    pick.enter("4 1");
    pick.click("cmdFinish");
    EXPECT_EQ(pick.messages(), std::vector<std::string>{"Your output file is:  " + pick.pikitemsPath()});
    EXPECT_BYTES_EQ(fixture.pikitems({2, 4, 1}), pick.pikitems());
    EXPECT_EQ(pick.rows(), fixture.rows({2, 4, 1}));
}

TEST(PickActivate, WithNoFilesOpenTheNextVisitOpensThemAfresh)
{
    const ItemsFixture fixture = ItemsFixture::numbered(5);
    struct Ending {
        const char* how;
        std::function<void(PickHarness&)> end;
        // The marker once the selection has ended, before the next visit.
        const char* marker;
    };
    // One ending closes the selection in the regular way and two break it off: 5-4 runs downwards,
    // and 40000 leads to the file-error report.
    const Ending endings[] = {
        {"Finish, then Cancel",
         [](PickHarness& p) {
             p.click("cmdFinish");
             p.click("cmdCancel");
         },
         "0"},
        // The failure ending leaves the marker as it was.
        {"an improper range", [](PickHarness& p) { p.enter("5-4"); }, "1"},
        {"the file-error report", [](PickHarness& p) { p.enter("40000"); }, "1"},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.how);
        PickHarness pick;
        pick.useItems(fixture.bytes());
        pick.enter("1");
        pick.enter("3");
        e.end(pick);
        // Takes away the messages of the ending, so that the comparison below sees only those of
        // the new selection.
        pick.messages();
        EXPECT_FALSE(pick.window().isVisible());
        // Has to be read before showAgain, because the visit itself sets the marker back.
        EXPECT_EQ(pick.openMarker(), e.marker);
        pick.showAgain();
        EXPECT_EQ(pick.openMarker(), "0");
        pick.enter("2");
        pick.click("cmdFinish");
        EXPECT_EQ(pick.messages(), std::vector<std::string>{"Your output file is:  " + pick.pikitemsPath()});
        // Item 2 alone: the 1 and 3 entered before the ending must not turn up in the new file.
        EXPECT_BYTES_EQ(fixture.pikitems({2}), pick.pikitems());
    }
}

TEST(PickActivate, ChoosingFileInTheMiddleOfAKeyboardSelectionMeetsTheOpenItemsFile)
{
    PickHarness pick;
    const ItemsFixture fixture = ItemsFixture::numbered(5);
    pick.useItems(fixture.bytes());
    const std::string numbers = pick.dir().file("numbers.txt");
    writeFile(numbers, crlfLines({"3"}));
    // Starts a keyboard selection, which keeps the Items file open. The run from the numbers file
    // then needs the same file and must fail on it.
    pick.enter("1");
    pick.chooseFile();
    pick.typeNumbers(numbers);
    pick.click("cmdOK");
    EXPECT_EQ(pick.messages(),
              (std::vector<std::string>{Messages::kBeep, "Input or output file already open and cannot be accessed"}));
    // The item already entered must not survive as a half-made output, and its row must be gone
    // from the list too.
    EXPECT_FALSE(fileExists(pick.pikitemsPath()));
    EXPECT_EQ(pick.launcherShown(), 1);
    EXPECT_FALSE(pick.window().isVisible());
    EXPECT_TRUE(pick.rows().empty());
}

TEST(PickActivate, AReturnFromAnotherApplicationLeavesTheSelectionAsItWas)
{
    PickHarness pick;
    const ItemsFixture fixture = ItemsFixture::numbered(5);
    pick.useItems(fixture.bytes());
    OtherApplication elsewhere;
    pick.enter("2");
    const std::string marker = pick.openMarker();
    // Here the focus goes to another application and not to a second window of this one, and the
    // pick window is not shown anew on the way back.
    ASSERT_TRUE(elsewhere.takeFocus());
    ASSERT_TRUE(OtherApplication::returnTo(&pick.window()));
    EXPECT_EQ(pick.openMarker(), marker);
    pick.enter("4");
    pick.click("cmdFinish");
    EXPECT_EQ(pick.messages(), std::vector<std::string>{"Your output file is:  " + pick.pikitemsPath()});
    EXPECT_BYTES_EQ(fixture.pikitems({2, 4}), pick.pikitems());
}

/*
 * Brings the pick window into each of its states and compares the enabled controls with a table.
 * Each row starts from a fresh window over the same three items, and its reach function does the
 * typing and clicking. Some states exist only while a run is going on and are over when the click
 * returns. Those are read from the message hook, at the moment the run shows a known message.
 */
#include "PickHarness.h"

#include "windows/common/Messages.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace ombrix;
using namespace ombrix::test;

namespace {

// The order counts: enabledControls returns names in this order and the vectors are compared
// whole, so the rows of the table must keep to it.
const std::vector<std::string> kControls = {"txtPathname", "txtNumbers", "cmdEnter", "cmdFinish",
                                            "cmdOK",       "cmdCancel",  "fraChoice"};
// Must stay below kControls, since objects in one file are initialised in the order they are
// defined.
const std::vector<std::string> kAll = kControls;

// Qt also reports a control as disabled when its parent is, so this gives what the user meets and
// not only each control's own setting.
std::vector<std::string> enabledControls(PickHarness& pick)
{
    std::vector<std::string> enabled;
    for (const std::string& name : kControls)
        if (pick.control(name.c_str())->isEnabled())
            enabled.push_back(name);
    return enabled;
}

} // namespace

// Each state the window can be in, and the controls enabled in it. A state
// inside a run is read when the run shows its not-found message.
TEST(PickEnabledStates, EachStateEnablesItsControls)
{
    const ItemsFixture fixture = ItemsFixture::numbered(3);
    struct Row {
        const char* state;
        std::function<void(PickHarness&)> reach;
        // Read when a message beginning with this is shown; after reach when empty.
        std::string seenAt;
        std::vector<std::string> enabled;
    };
    // Returns the steps as a function, so that a row can hold them and run them later on its own
    // window. Only the pointer to the text is kept, which is fine for the string literals passed
    // here.
    auto fromFile = [](const char* numbers) {
        return [numbers](PickHarness& p) {
            const std::string path = p.dir().file("numbers.txt");
            writeFile(path, numbers);
            p.chooseFile();
            p.typeNumbers(path);
            p.click("cmdOK");
        };
    };
    // The fixture has three items, so 9 is never found. The blank at the end keeps the text from
    // matching a longer number such as 90.
    const std::string notFound = "Item number 9 ";
    const Row rows[] = {
        {"keyboard, ready: first shown", [](PickHarness&) {}, "", kAll},
        {"keyboard, taking a line", [](PickHarness& p) { p.enter("9"); }, notFound,
         {"txtPathname", "cmdOK", "fraChoice"}},
        {"keyboard, selecting: after an Enter", [](PickHarness& p) { p.enter("1"); }, "",
         {"txtPathname", "txtNumbers", "cmdEnter", "cmdFinish", "cmdOK", "fraChoice"}},
        {"file chosen in the middle of a keyboard selection",
         [](PickHarness& p) {
             // Choosing the file here changes nothing in the list: Cancel stays disabled, as in
             // the selecting state before it.
             p.enter("1");
             p.chooseFile();
         },
         "", {"txtPathname", "txtNumbers", "cmdEnter", "cmdFinish", "cmdOK", "fraChoice"}},
        {"keyboard, closing message",
         [](PickHarness& p) {
             // The 2 is typed but not entered, so Finish is pressed with a line still in the box.
             p.typeNumbers("2");
             p.click("cmdFinish");
         },
         "Your output file is:", {"txtPathname", "txtNumbers", "cmdOK", "cmdCancel"}},
        {"keyboard, finished",
         [](PickHarness& p) {
             p.enter("1");
             p.click("cmdFinish");
         },
         "", {"txtPathname", "txtNumbers", "cmdOK", "cmdCancel"}},
        {"keyboard, ready again after Finish and Cancel",
         [](PickHarness& p) {
             p.enter("1");
             p.click("cmdFinish");
             p.click("cmdCancel");
             p.showAgain();
         },
         "", kAll},
        {"file, ready", [](PickHarness& p) { p.chooseFile(); }, "", kAll},
        {"file, taking the numbers file", fromFile("2\r\n9\r\n"), notFound,
         {"txtPathname", "txtNumbers", "cmdEnter", "cmdFinish"}},
        {"file, closing message", fromFile("2\r\n"), "Your output file is:",
         {"txtPathname", "txtNumbers", "cmdEnter", "cmdFinish", "cmdCancel"}},
        {"file, finished", fromFile("2\r\n"), "", {"txtPathname", "txtNumbers", "cmdEnter", "cmdFinish", "cmdCancel"}},
        {"file, ready again after OK and Cancel",
         [&](PickHarness& p) {
             fromFile("2\r\n")(p);
             p.click("cmdCancel");
             p.showAgain();
         },
         "", kAll},
        {"ready again after a failure in a keyboard selection",
         [](PickHarness& p) {
             p.enter("1");
             // A range that runs downwards breaks off the selection the 1 began; the next visit
             // must enable everything again.
             p.enter("3-2");
             p.showAgain();
         },
         "", kAll},
        {"ready again after a failure in the numbers file",
         [&](PickHarness& p) {
             // The 2 is a good number and the failure comes at the second line, so the run breaks
             // off after it has begun taking items.
             fromFile("2\r\n40000\r\n")(p);
             p.showAgain();
         },
         "", kAll},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        PickHarness pick;
        pick.useItems(fixture.bytes());
        std::vector<std::string> seen;
        // Only the first matching message counts; a later one must not overwrite the state already
        // read.
        bool looked = false;
        if (!row.seenAt.empty())
            Messages::onRecordedMessage([&](const std::string& text) {
                // Searching backwards from position 0 can match only at the very start, so this
                // asks whether the text begins with seenAt.
                if (!looked && text.rfind(row.seenAt, 0) == 0) {
                    seen = enabledControls(pick);
                    looked = true;
                }
            });
        row.reach(pick);
        // The hook refers to pick, seen and looked of this round, so it has to be removed before
        // they go out of scope.
        Messages::onRecordedMessage(nullptr);
        if (row.seenAt.empty())
            seen = enabledControls(pick);
        else
            EXPECT_TRUE(looked) << "no message beginning with " << row.seenAt;
        EXPECT_EQ(seen, row.enabled);
        pick.messages();
    }
}

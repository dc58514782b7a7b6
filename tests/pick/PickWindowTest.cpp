/*
 * Checks the Pick window as its user meets it: the place, caption and colour of the controls, the
 * tab order, and what is visible or enabled at each stage. The selection tests follow the window
 * from the first Enter, or OK in file mode, through Finish to Cancel, which clears it and brings
 * back the launcher. Messages are recorded rather than answered, and reading them empties the
 * record, so each check sees what came since the last one.
 */
#include "PickHarness.h"

#include "windows/common/FormControls.h"
#include "windows/common/Messages.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>

using namespace ombrix;
using namespace ombrix::test;

namespace {

// Takes 15 twips to a pixel and drops any remainder: a width of 1815 becomes 121 pixels and a left
// edge of 8000 becomes 533.
QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

} // namespace

// Positions are relative to the parent widget, so the two options count from the corner of the
// "Input from" frame and not from the window. The wait label stands at 533 pixels in a window 522
// pixels wide, which keeps it out of view without hiding it.
TEST(PickWindow, ControlsStandWhereTheWindowDefinesThem)
{
    PickHarness pick;
    struct Placed {
        const char* name;
        QString caption;
        QRect twips;
    };
    const Placed controls[] = {
        {"Label1", "Pick", twipsRect(360, 120, 1815, 495)},
        {"lblSourceInfo", "Pathname of items file for input", twipsRect(1920, 480, 3375, 375)},
        {"txtPathname", "C:\\", twipsRect(1560, 840, 3975, 375)},
        {"Label3", "Items selected", twipsRect(5280, 1320, 1815, 255)},
        {"lstPicked", "", twipsRect(4920, 1560, 2415, 3375)},
        {"fraChoice", "Input from", twipsRect(960, 1560, 1935, 1215)},
        {"optKeyboard", "Keyboard", twipsRect(240, 360, 1215, 255)},
        {"optFile", "File", twipsRect(240, 720, 1215, 255)},
        {"lblWait", "Please wait while program is running", twipsRect(8000, 1920, 1695, 615)},
        {"shpKeyboard", "", twipsRect(600, 3120, 3735, 1335)},
        {"lblNumberInfo", "         Enter item numbers", twipsRect(720, 3240, 3495, 255)},
        {"txtNumbers", "", twipsRect(720, 3480, 3375, 285)},
        {"cmdEnter", "&Enter", twipsRect(1920, 3960, 1335, 375)},
        {"cmdFinish", "&Finish", twipsRect(1200, 4680, 975, 375)},
        {"cmdOK", "O&K", twipsRect(1080, 4680, 975, 375)},
        {"cmdCancel", "&Cancel", twipsRect(3000, 4680, 975, 375)},
    };
    for (const Placed& c : controls) {
        SCOPED_TRACE(c.name);
        QWidget* widget = pick.control(c.name);
        // Stops the test when a control is missing, since the following lines read through the
        // pointer.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), c.twips);
        // Each kind of control keeps its text under a different property. The list matches none of
        // the kinds below and keeps the empty caption. The "&" that marks the access key is part
        // of a button's text.
        QString caption;
        if (auto* label = qobject_cast<QLabel*>(widget))
            caption = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            caption = button->text();
        else if (auto* box = qobject_cast<QLineEdit*>(widget))
            caption = box->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            caption = frame->title();
        EXPECT_EQ(caption, c.caption);
    }
    EXPECT_EQ(pick.window().windowTitle(), "Pick");
    EXPECT_EQ(pick.window().size(), QSize(7830 / 15, 5550 / 15));
    EXPECT_EQ(pick.control("shpKeyboard")->palette().color(QPalette::Window), QColor(192, 255, 255));
    EXPECT_EQ(pick.control("fraChoice")->palette().color(QPalette::WindowText), QColor(128, 0, 128));
    EXPECT_EQ(pick.control("lblWait")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(pick.control("cmdEnter")->font().bold());

    // The shape lies beneath the controls it frames.
    const QObjectList& order = pick.window().children();
    // Qt keeps sibling widgets in stacking order, the lowest first, so a smaller index means
    // painted earlier and covered by the later ones.
    EXPECT_LT(order.indexOf(pick.control("shpKeyboard")), order.indexOf(pick.control("lblNumberInfo")));
    EXPECT_LT(order.indexOf(pick.control("shpKeyboard")), order.indexOf(pick.control("cmdEnter")));
}

TEST(PickWindow, FirstShownReadyForTheKeyboardWithFocusInThePath)
{
    PickHarness pick;
    EXPECT_TRUE(pick.control<QRadioButton>("optKeyboard")->isChecked());
    EXPECT_FALSE(pick.control("cmdOK")->isVisible());
    EXPECT_TRUE(pick.control("shpKeyboard")->isVisible());
    EXPECT_TRUE(pick.control("cmdEnter")->isVisible());
    EXPECT_TRUE(pick.control("cmdFinish")->isVisible());
    EXPECT_EQ(pick.openMarker(), "0");
    EXPECT_EQ(pick.window().focusWidget(), pick.control("txtPathname"));

    // The expected order starts at the path box, and cmdOK has its place in it although keyboard
    // mode hides it.
    const std::vector<std::string> stops = {"txtPathname", "lstPicked", "optKeyboard", "optFile", "txtNumbers",
                                            "cmdOK",       "cmdFinish", "cmdCancel",   "cmdEnter"};
    std::vector<std::string> tabOrder;
    QWidget* w = pick.control("txtPathname");
    // The focus chain is a ring that also holds widgets that are not tab stops, such as labels.
    // The walk therefore keeps just the names listed in stops and ends when it is back at the path
    // box.
    do {
        const std::string name = w->objectName().toStdString();
        if (std::find(stops.begin(), stops.end(), name) != stops.end())
            tabOrder.push_back(name);
        w = w->nextInFocusChain();
    } while (w != pick.control("txtPathname"));
    EXPECT_EQ(tabOrder, stops);
}

TEST(PickWindow, EachModeShowsItsOwnControls)
{
    PickHarness pick;
    // Typed first to show that changing the mode replaces the contents of the numbers box: "C:\"
    // for a file path, and an empty box for item numbers.
    pick.typeNumbers("1 2");
    pick.chooseFile();
    EXPECT_FALSE(pick.control("shpKeyboard")->isVisible());
    EXPECT_FALSE(pick.control("cmdEnter")->isVisible());
    EXPECT_FALSE(pick.control("cmdFinish")->isVisible());
    EXPECT_TRUE(pick.control("cmdOK")->isVisible());
    EXPECT_EQ(pick.control<QLabel>("lblNumberInfo")->text(), "Pathname of file for item numbers");
    EXPECT_EQ(pick.numbersText(), "C:\\");
    // The numbers box offers path completion in file mode only; back in keyboard mode it must be
    // gone.
    EXPECT_NE(pick.control<QLineEdit>("txtNumbers")->completer(), nullptr);
    EXPECT_NE(pick.control<QLineEdit>("txtPathname")->completer(), nullptr);

    pick.chooseKeyboard();
    EXPECT_TRUE(pick.control("shpKeyboard")->isVisible());
    EXPECT_TRUE(pick.control("cmdEnter")->isVisible());
    EXPECT_TRUE(pick.control("cmdFinish")->isVisible());
    EXPECT_FALSE(pick.control("cmdOK")->isVisible());
    EXPECT_EQ(pick.control<QLabel>("lblNumberInfo")->text(), "         Enter item numbers");
    EXPECT_EQ(pick.numbersText(), "");
    EXPECT_EQ(pick.control<QLineEdit>("txtNumbers")->completer(), nullptr);
}

TEST(PickWindow, AKeyboardSelectionGoesThroughItsStates)
{
    PickHarness pick;
    const ItemsFixture fixture = ItemsFixture::numbered(6);
    pick.useItems(fixture.bytes());
    // Looks the control up at each call, so it tells the state at that moment.
    auto enabled = [&](const char* name) { return pick.control(name)->isEnabled(); };

    // The first Enter with an empty box opens the files and takes nothing;
    // Pikitems is put in place only at Finish.
    pick.enter("");
    EXPECT_TRUE(pick.messages().empty());
    EXPECT_FALSE(fileExists(pick.pikitemsPath()));
    // The marker reads "1" while a selection has its files open and goes back to "0" at Finish.
    EXPECT_EQ(pick.openMarker(), "1");
    EXPECT_TRUE(enabled("txtNumbers") && enabled("fraChoice") && enabled("cmdEnter") && enabled("cmdFinish"));
    // Cancel stays disabled while the selection is open, so Finish is the button that completes
    // it.
    EXPECT_FALSE(enabled("cmdCancel"));

    pick.enter("4");
    EXPECT_EQ(pick.numbersText(), "");
    EXPECT_EQ(pick.window().focusWidget(), pick.control("txtNumbers"));
    // The label is back beyond the right edge of the window once the line has been taken.
    EXPECT_EQ(pick.control("lblWait")->x(), twipsToPixels(8000));

    // Finish takes what is still in the box first.
    pick.typeNumbers("6 1");
    pick.click("cmdFinish");
    EXPECT_EQ(pick.messages(), std::vector<std::string>{"Your output file is:  " + pick.pikitemsPath()});
    EXPECT_BYTES_EQ(fixture.pikitems({4, 6, 1}), pick.pikitems());
    EXPECT_EQ(pick.rows(), fixture.rows({4, 6, 1}));
    EXPECT_EQ(pick.openMarker(), "0");
    EXPECT_TRUE(enabled("txtNumbers") && enabled("cmdCancel"));
    // After Finish, Enter, Finish and the choice of input stay disabled until Cancel has reset the
    // window.
    EXPECT_FALSE(enabled("cmdEnter") || enabled("cmdFinish") || enabled("fraChoice"));

    // Cancel hides the window, empties the list and enables the controls again for the next
    // selection.
    pick.click("cmdCancel");
    EXPECT_EQ(pick.launcherShown(), 1);
    EXPECT_FALSE(pick.window().isVisible());
    EXPECT_TRUE(pick.rows().empty());
    EXPECT_TRUE(enabled("cmdEnter") && enabled("cmdFinish") && enabled("fraChoice"));
}

// With an empty box and no Enter before it, Finish opens nothing and names the output of the
// latest selection, which is an empty path at first. The name lasts when the window is closed and
// shown again, and a newly typed Items path does not change it.
TEST(PickWindow, FinishBeforeAnyEnterNamesTheLatestOutput)
{
    PickHarness pick;
    pick.click("cmdFinish");
    EXPECT_EQ(pick.messages(), std::vector<std::string>{"Your output file is:  "});
    EXPECT_FALSE(fileExists(pick.pikitemsPath()));

    // Cancel is needed between the rounds, as it enables the buttons that Finish has disabled.
    pick.click("cmdCancel");
    pick.showAgain();
    const ItemsFixture fixture = ItemsFixture::numbered(3);
    pick.useItems(fixture.bytes());
    pick.enter("2");
    pick.click("cmdFinish");
    pick.click("cmdCancel");
    pick.messages();

    pick.showAgain();
    // This path leads nowhere, yet no error is told, because Finish does not open it.
    pick.typePath(pick.dir().file("elsewhere/other.txt"));
    pick.click("cmdFinish");
    EXPECT_EQ(pick.messages(), std::vector<std::string>{"Your output file is:  " + pick.pikitemsPath()});
    EXPECT_BYTES_EQ(fixture.pikitems({2}), pick.pikitems());

    // Blanks alone in the box are a line to take: the files are opened.
    pick.click("cmdCancel");
    pick.showAgain();
    pick.useItems(fixture.bytes());
    pick.typeNumbers("   ");
    pick.click("cmdFinish");
    EXPECT_EQ(pick.messages(), std::vector<std::string>{"Your output file is:  " + pick.pikitemsPath()});
    // The blanks name no item, so Pikitems is replaced by one that holds just its head.
    EXPECT_BYTES_EQ(pikitemsHead(), pick.pikitems());
}

// Leading blanks are skipped before looking for the digit, but a tab is not, so "  12 15-17"
// counts and "\t4" does not. Unlike a typed line, "-3" is passed over here, as are "+5" and "x 9".
// In "30 1" item 30 is told as not found and item 1 is still taken.
TEST(PickWindow, FileModeTakesTheLinesThatBeginWithADigit)
{
    PickHarness pick;
    const ItemsFixture fixture = ItemsFixture::numbered(20);
    pick.useItems(fixture.bytes());
    const std::string numbers = pick.dir().file("numbers.txt");
    writeFile(numbers, crlfLines({"Numbers for the garden, 2007", "", "   ", "-3", "  12 15-17", "\t4", "+5", "7 3",
                                  "x 9", "30 1"}));
    // The mode is chosen before the path is typed, because the switch fills the box with "C:\".
    pick.chooseFile();
    pick.typeNumbers(numbers);
    pick.click("cmdOK");
    EXPECT_EQ(pick.messages(), (std::vector<std::string>{notFoundMessage(30, 20),
                                                         "Your output file is:  " + pick.pikitemsPath()}));
    EXPECT_BYTES_EQ(fixture.pikitems({12, 15, 16, 17, 7, 3, 1}), pick.pikitems());
    EXPECT_EQ(pick.rows(), fixture.rows({12, 15, 16, 17, 7, 3, 1}));
    EXPECT_EQ(pick.control("lblWait")->x(), twipsToPixels(8000));
    // As after Finish in keyboard mode, the selection cannot be run again until Cancel has reset
    // the window.
    EXPECT_FALSE(pick.control("cmdOK")->isEnabled());
    EXPECT_FALSE(pick.control("fraChoice")->isEnabled());
    EXPECT_TRUE(pick.control("cmdCancel")->isEnabled());

    pick.click("cmdCancel");
    EXPECT_TRUE(pick.control("cmdOK")->isEnabled());
    EXPECT_TRUE(pick.control("fraChoice")->isEnabled());
    EXPECT_TRUE(pick.rows().empty());
}

// Items 2 and 4 are taken before 9-8 is met; the 5 behind it and the line "6" are never reached.
// The window goes back to the launcher by itself, with its list empty and its buttons enabled as
// after Cancel.
TEST(PickWindow, AnImproperRangeInTheNumbersFileStopsReadingIt)
{
    PickHarness pick;
    const ItemsFixture fixture = ItemsFixture::numbered(9);
    pick.useItems(fixture.bytes());
    const std::string numbers = pick.dir().file("numbers.txt");
    writeFile(numbers, crlfLines({"2", "4 9-8 5", "6"}));
    pick.chooseFile();
    pick.typeNumbers(numbers);
    pick.click("cmdOK");
    EXPECT_EQ(pick.messages(), std::vector<std::string>{"Improper range:  9-8"});
    EXPECT_FALSE(fileExists(pick.pikitemsPath()));
    EXPECT_EQ(pick.launcherShown(), 1);
    EXPECT_FALSE(pick.window().isVisible());
    EXPECT_TRUE(pick.rows().empty());
    EXPECT_TRUE(pick.control("cmdOK")->isEnabled());
    EXPECT_TRUE(pick.control("cmdCancel")->isEnabled());
    EXPECT_TRUE(pick.control("fraChoice")->isEnabled());
}

TEST(PickWindow, TheWaitLabelIsInViewWhileItemsAreTaken)
{
    PickHarness pick;
    pick.useItems(ItemsFixture::numbered(2).bytes());
    // Stays -1 if no message arrives, which then fails the first check below.
    int waitLeft = -1;
    // The not-found message for item 5 is recorded while the line is still being taken, which
    // gives a moment to read the label's position. It must then be at 208 pixels, inside the
    // window, and not at 533.
    Messages::onRecordedMessage([&](const std::string&) { waitLeft = pick.control("lblWait")->x(); });
    pick.enter("5");
    EXPECT_EQ(waitLeft, twipsToPixels(3120));
    EXPECT_EQ(pick.control("lblWait")->x(), twipsToPixels(8000));
}

namespace {

// Whether any pixel of the widget, as painted, has exactly this colour.
bool paints(QWidget* widget, const QColor& colour)
{
    // The grabbed picture includes the child widgets, so the options inside a frame count as
    // painted by it. Smoothed edges of letters have mixed colours, and one pixel of the full
    // colour is enough.
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

// The frame has a colour of its own for its caption, which must give way to the disabled colour
// once the frame is disabled.
TEST(PickWindow, DisabledInputFromFrameLooksDisabled)
{
    PickHarness pick;
    QWidget* frame = pick.control("fraChoice");
    const QColor purple(128, 0, 128);
    const QColor black(0, 0, 0);
    // Read from the palette, as this colour depends on the style in use. If it equalled purple or
    // black, the checks could not tell the two states apart, so the test stops in that case.
    const QColor disabledText = frame->palette().color(QPalette::Disabled, QPalette::WindowText);
    ASSERT_NE(disabledText, purple);
    ASSERT_NE(disabledText, black);
    // Ready: the purple caption, the options' black text.
    EXPECT_TRUE(paints(frame, purple));
    EXPECT_TRUE(paints(frame, black));
    EXPECT_FALSE(paints(frame, disabledText));

    // Finished: caption and options in the disabled text colour.
    pick.click("cmdFinish");
    // Finish with an empty box is enough to reach the finished state without any file; its closing
    // message is not needed here.
    pick.messages();
    ASSERT_FALSE(frame->isEnabled());
    EXPECT_FALSE(paints(frame, purple));
    EXPECT_FALSE(paints(frame, black));
    EXPECT_TRUE(paints(frame, disabledText));
}

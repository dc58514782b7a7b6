/*
 * Checks the window that the launcher's optPick button opens against expected captions, positions,
 * fonts and colours, then checks how one shape is stacked among the controls. The first test hands
 * the window row and the control rows to checkWindow; the second reads the order of the window's
 * children itself. Each test starts its own program, so neither depends on what the other did.
 */
#include "FormTable.h"
#include "ProgramUnderTest.h"

#include <gtest/gtest.h>

namespace ombrix::test {
namespace {

// Placed by its client area; its labels are light (weight 300).
const WindowRow kPick{"frmPick", "Pick", 3540, 2670, 7830, 5550, true, kCyan};

// Controls that name fraChoice count their position from the frame: optKeyboard at 240, 360 would
// otherwise lie outside it, since the frame starts at 960, 1560.
const std::vector<ControlRow> kPickControls = {
    {"Label1", Kind::Label, "Pick", 360, 120, 1815, 495, kLightTitle, kDarkRed, kTransparent},
    {"lblSourceInfo", Kind::Label, "Pathname of items file for input", 1920, 480, 3375, 375, kLightCaption, kDarkRed,
     kTransparent},
    {"txtPathname", Kind::TextBox, "C:\\", 1560, 840, 3975, 375},
    {"Label3", Kind::Label, "Items selected", 5280, 1320, 1815, 255, kLightCaption, kDarkRed, kTransparent},
    {"lstPicked", Kind::List, "", 4920, 1560, 2415, 3375},
    {"fraChoice", Kind::Frame, "Input from", 960, 1560, 1935, 1215, kSans975, kPurple, kWhite},
    {"optKeyboard", Kind::Option, "Keyboard", 240, 360, 1215, 255, kSans975, {}, kWhite, "fraChoice"},
    {"optFile", Kind::Option, "File", 240, 720, 1215, 255, kSans975, {}, kWhite, "fraChoice"},
    {"lblWait", Kind::Label, "Please wait while program is running", 3120, 1920, 1695, 615, kSans975, kRed,
     kTransparent, nullptr, false, 8000},
    {"shpKeyboard", Kind::Shape, nullptr, 600, 3120, 3735, 1335, kDefaultFont, {}, kLightCyan},
    {"lblNumberInfo", Kind::Label, "         Enter item numbers", 720, 3240, 3495, 255, kLightCaption, kDarkRed,
     kTransparent},
    {"txtNumbers", Kind::TextBox, "", 720, 3480, 3375, 285},
    {"cmdEnter", Kind::Button, "&Enter", 1920, 3960, 1335, 375, kSystemBold},
    {"cmdFinish", Kind::Button, "&Finish", 1200, 4680, 975, 375, kSystemBold},
    {"cmdOK", Kind::Button, "O&K", 1080, 4680, 975, 375, kSystemBold, {}, {}, nullptr, true},
    {"cmdCancel", Kind::Button, "&Cancel", 3000, 4680, 975, 375, kSystemBold},
};

TEST(PickTable, WindowAndControlsAsDefined)
{
    ProgramUnderTest program;
    checkWindow(program.openTool("optPick"), kPick, kPickControls);
}

TEST(PickTable, ShapeLiesBeneathTheControlsOnIt)
{
    ProgramUnderTest program;
    ProgramWindow* pick = program.openTool("optPick");
    const QObjectList order = pick->children();
    const auto at = [&](const char* name) {
        // findChild searches at every depth, but indexOf looks only among the direct children. A
        // control that sits inside a container therefore gives -1 and can't pass as lying above
        // the shape.
        return order.indexOf(pick->findChild<QWidget*>(QString::fromLatin1(name)));
    };
    // Later siblings are drawn over earlier ones.
    for (const char* above : {"lblNumberInfo", "txtNumbers", "cmdEnter"})
        EXPECT_LT(at("shpKeyboard"), at(above)) << above;
}

} // namespace
} // namespace ombrix::test

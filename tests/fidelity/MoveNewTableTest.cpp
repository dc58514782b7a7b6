/*
 * Compares two windows with their tables: the MoveNew tool and the dialog in which a name is
 * chosen. The tool is opened by its launcher option and checked directly. The dialog is checked
 * inside a callback that withChooseTargetDialog runs with the dialog as its argument.
 */
#include "FormTable.h"
#include "ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace ombrix::test {
namespace {

// Its labels are light (weight 300).
const WindowRow kMoveNew{"frmMoveNew", "MoveNew", 3750, 2880, 8070, 4515, false, kCyan};

// filFiles, the invisible folder listing, is no control on screen.
const std::vector<ControlRow> kMoveNewControls = {
    {"Label1", Kind::Label, "MoveNew", 240, 240, 2055, 495, kLightTitle, kDarkRed,
     kTransparent},
    {"Label2", Kind::Label, "Enter path (without filename)", 2640, 720, 3135, 375, kLightCaption, kDarkRed,
     kTransparent},
    {"txtPath", Kind::TextBox, "C:\\", 2160, 1080, 3855, 375},
    {"Label3", Kind::Label, "Initial files", 1080, 1680, 1335, 255, kLightCaption, kDarkRed, kTransparent},
    {"Label4", Kind::Label, "Renamed as:", 3480, 1680, 1455, 255, kLightCaption, kDarkRed, kTransparent},
    {"Label5", Kind::Label, "Previous files saved as:", 5520, 1680, 2415, 255, kLightCaption, kDarkRed, kTransparent},
    {"lstNew", Kind::List, "", 600, 2040, 1935, 1620},
    {"lstMid", Kind::List, "", 3120, 2040, 1935, 1620},
    {"lstOld", Kind::List, "", 5640, 2040, 1935, 1620},
    {"cmdOK", Kind::Button, "O&K", 2040, 3960, 1335, 375, kSystemBold},
    {"cmdCancel", Kind::Button, "&Cancel", 4680, 3960, 1335, 375, kSystemBold},
};

// The dialog is light cyan where the tool is cyan, and lblInfo has the same light cyan in its row,
// so the label does not stand out from the window.
const WindowRow kChooseName{"frmChooseName", "Choose name to change", 5175, 3690, 4680, 3345, false, kLightCyan};

// lblInfo's caption and lstChoice's entries are set each time the dialog is
// shown; the buttons and the label have the standard font.
const std::vector<ControlRow> kChooseNameControls = {
    {"lblInfo", Kind::Label, nullptr, 120, 720, 2295, 1695, kDefaultFont, {}, kLightCyan},
    {"lstChoice", Kind::List, nullptr, 2520, 600, 2055, 1620},
    {"cmdOK", Kind::Button, "O&K", 1560, 2760, 1335, 375},
};

TEST(MoveNewTable, WindowAndControlsAsDefined)
{
    ProgramUnderTest program;
    checkWindow(program.openTool("optMovenew"), kMoveNew, kMoveNewControls);
}

TEST(ChooseNameTable, WindowAndControlsAsDefined)
{
    ProgramUnderTest program;
    // The outer EXPECT_TRUE checks the result of withChooseTargetDialog itself, apart from the
    // checks made within the callback.
    EXPECT_TRUE(program.withChooseTargetDialog([](ProgramWindow* dialog) {
        checkWindow(dialog, kChooseName, kChooseNameControls);
        // Wrapping is tested on the label itself, in addition to its table row.
        EXPECT_TRUE(child<QLabel>(dialog, "lblInfo")->wordWrap()) << "the text wraps within the label";
    }));
}

} // namespace
} // namespace ombrix::test

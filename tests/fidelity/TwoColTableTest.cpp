/*
 * Opens TwoCol through the launcher and compares its window and controls with the expected
 * captions, positions, fonts and colours in the tables below.
 */
#include "FormTable.h"
#include "ProgramUnderTest.h"

#include <gtest/gtest.h>

namespace ombrix::test {
namespace {

const WindowRow kTwoCol{"frmTwoCol", "TwoCol", 3750, 3690, 7785, 4365, false, kCyan};

// Runs of spaces inside captions, as in "Names per    column", belong to the expected text and
// must not be tidied. Positions are left, top, width, height: lblWait runs from 3240 to 4575 and
// so fits between cmdOK, which ends at 2775, and cmdCancel, which starts at 4800.
const std::vector<ControlRow> kTwoColControls = {
    {"Label1", Kind::Label, "TwoCol", 360, 240, 1455, 495, kTitle, kDarkRed, kTransparent},
    {"Label2", Kind::Label, "for List Reports", 1920, 360, 2055, 375, {"Bookman Old Style", 12, 400}, kDarkRed,
     kTransparent},
    {"Label4", Kind::Label, "Pathname for input file", 2760, 840, 2655, 255, kCaption, kDarkRed, kTransparent},
    {"txtPathname", Kind::TextBox, "C:\\", 1920, 1200, 3975, 285},
    {"Label5", Kind::Label, "Heading for output file", 1800, 1920, 2415, 255, kCaption, kDarkRed, kTransparent},
    {"txtHeader", Kind::TextBox, "Selected names", 1320, 2280, 3135, 285},
    {"Label6", Kind::Label, "Names per    column", 5400, 1680, 1095, 495, kCaption, kDarkRed, kTransparent},
    {"txtNamesPerCol", Kind::TextBox, "60", 5760, 2280, 495, 285},
    {"lblWait", Kind::Label, "  Please wait while program     is running", 3240, 3240, 1335, 735, kSans975, kRed,
     kTransparent, nullptr, false, 8000},
    {"cmdOK", Kind::Button, "O&K", 1320, 3480, 1455, 375, kSystemBold},
    {"cmdCancel", Kind::Button, "&Cancel", 4800, 3480, 1455, 375, kSystemBold},
};

TEST(TwoColTable, WindowAndControlsAsDefined)
{
    ProgramUnderTest program;
    checkWindow(program.openTool("optTwoCol"), kTwoCol, kTwoColControls);
}

} // namespace
} // namespace ombrix::test

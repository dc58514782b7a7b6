/*
 * Compares the Names window, opened by its launcher option, with one row for the window and one
 * for each control, all passed to checkWindow.
 */
#include "FormTable.h"
#include "ProgramUnderTest.h"

#include <gtest/gtest.h>

namespace ombrix::test {
namespace {

const WindowRow kNames{"frmNames", "Names", 3750, 3075, 7350, 4350, false, kCyan};

// The two option buttons name fraFormat as their frame and are placed from its corner: opt2Col at
// 360, 360 in a frame at 1560, 1800 stands at 1920, 2160 in the window. The three spaces in the
// caption of Label3 are part of the expected text.
const std::vector<ControlRow> kNamesControls = {
    {"Label1", Kind::Label, "Names", 360, 240, 1695, 375, kTitle, kDarkRed, kTransparent},
    {"Label2", Kind::Label, "Pathname of items file for input", 1800, 720, 3375, 255, kCaption,
     kDarkRed, kTransparent},
    {"txtPathname", Kind::TextBox, "C:\\", 1320, 1080, 4215, 375},
    {"fraFormat", Kind::Frame, "Format", 1560, 1800, 2895, 1335, kSystemBold, {}, kWhite},
    {"opt2Col", Kind::Option, "Two column paginated", 360, 360, 2415, 375, kSans975, {}, kWhite, "fraFormat"},
    {"optLongList", Kind::Option, "Straight list", 360, 840, 1335, 255, kSans975, {}, kWhite, "fraFormat"},
    {"Label3", Kind::Label, "Names per   column", 5280, 1920, 1095, 495, kCaption, kDarkRed,
     kTransparent},
    {"txtNamesPerCol", Kind::TextBox, "60", 5640, 2520, 495, 285},
    {"lblWait", Kind::Label, "Please wait while program is running", 3000, 3480, 1815, 615, kSans975, kRed,
     kTransparent, nullptr, false, 8000},
    {"cmdOK", Kind::Button, "O&K", 1320, 3720, 1335, 375},
    {"cmdCancel", Kind::Button, "&Cancel", 5040, 3720, 1215, 375},
};

TEST(NamesTable, WindowAndControlsAsDefined)
{
    ProgramUnderTest program;
    checkWindow(program.openTool("optNames"), kNames, kNamesControls);
}

} // namespace
} // namespace ombrix::test

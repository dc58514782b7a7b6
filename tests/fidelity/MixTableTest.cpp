/*
 * Compares the Mix window, opened by its launcher option, with one row for the window and one for
 * each control, all passed to checkWindow.
 */
#include "FormTable.h"
#include "ProgramUnderTest.h"

#include <gtest/gtest.h>

namespace ombrix::test {
namespace {

const WindowRow kMix{"frmMix", "Mix", 3540, 3075, 7560, 4515, false, kCyan};

const std::vector<ControlRow> kMixControls = {
    {"Label1", Kind::Label, "Mix", 600, 240, 975, 495, kTitle, kDarkRed, kTransparent},
    {"lblWait", Kind::Label, " Please wait while program is running", 2160, 360, 1815, 495, kSans975, kRed,
     kTransparent, nullptr, false, 8100},
    {"Label2", Kind::Label, "Pathname of donor file", 1200, 1200, 2415, 255, kCaption, kDarkRed, kTransparent},
    {"txtDonor", Kind::TextBox, "C:\\", 480, 1560, 3735, 375},
    {"Label3", Kind::Label, "Pathname of recipient file", 1080, 2400, 2895, 255, kCaption, kDarkRed, kTransparent},
    {"txtRecip", Kind::TextBox, "C:\\", 480, 2760, 3735, 375},
    {"Label4", Kind::Label, "Items overwritten", 4920, 720, 1815, 255, kCaption, kDarkRed, kTransparent},
    {"lstList", Kind::List, "", 4800, 960, 2295, 2790},
    {"cmdOK", Kind::Button, "O&K", 720, 3720, 1215, 375, kSystemBold},
    {"cmdCancel", Kind::Button, "&Cancel", 2760, 3720, 1335, 375, kSystemBold},
};

TEST(MixTable, WindowAndControlsAsDefined)
{
    ProgramUnderTest program;
    checkWindow(program.openTool("optMix"), kMix, kMixControls);
}

} // namespace
} // namespace ombrix::test

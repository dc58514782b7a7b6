/*
 * Compares each help window with a row of expected values: its frame, its Cancel button and the
 * coloured band behind that button. HelpTable is a parameterized fixture, so both tests run once
 * per row, each with a fresh ProgramUnderTest. The first test compares positions, sizes, captions
 * and colours, and the second compares the height of the drawn text with the top of the band.
 */
#include "FormTable.h"
#include "ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>

namespace ombrix::test {
namespace {

// The Cancel button lies inside the band: for mnuNames it spans 1680 to 2055 from the top, and the
// band spans 1440 to 2295.
struct HelpRow {
    const char* menuItem;
    WindowRow window;
    int cancelLeft, cancelTop, cancelWidth, cancelHeight;
    int bandLeft, bandTop, bandWidth, bandHeight;
};

const HelpRow kHelpWindows[] = {
    {"mnuNames", {"frmNamesHelp", "Names help", -1, -1, 4680, 2280, true, kWhite}, 1680, 1680, 1455, 375, 0, 1440,
     4695, 855},
    {"mnuPick", {"frmPickHelp", "Pick help", -1, -1, 4680, 3795, true, kWhite}, 1560, 3240, 1335, 375, 0, 3000, 4695,
     855},
    {"mnuMix", {"frmMixHelp", "MixHelp", -1, -1, 4275, 3090, true, kWhite}, 1440, 2520, 1455, 375, 0, 2280, 4335, 855},
    {"mnuMovenew", {"frmMoveNewHelp", "MoveNew help", -1, -1, 4155, 3465, true, kWhite}, 1560, 2880, 1335, 375, 0, 2640,
     4215, 855},
    {"mnuTwoCol", {"frmTwoColHelp", "TwoCol help", 1905, 3075, 4680, 2595, true, kWhite}, 1680, 2040, 1215, 375, 0,
     1800, 4695, 855},
};

// Shown by its window's name in test names and messages.
void PrintTo(const HelpRow& row, std::ostream* out) { *out << row.window.name; }

class HelpTable : public ::testing::TestWithParam<HelpRow> {};

TEST_P(HelpTable, WindowAndControlsAsDefined)
{
    const HelpRow& help = GetParam();
    ProgramUnderTest program;
    const std::vector<ControlRow> controls = {
        {"cmdCancel", Kind::Button, "&Cancel", help.cancelLeft, help.cancelTop, help.cancelWidth, help.cancelHeight,
         kSystemBold},
        {"Shape1", Kind::Shape, nullptr, help.bandLeft, help.bandTop, help.bandWidth, help.bandHeight, kDefaultFont,
         {}, kCyan},
    };
    checkWindow(program.openHelp(help.menuItem, help.window.name), help.window, controls);
}

TEST_P(HelpTable, TextDrawnInTheDefaultFontEndsAboveTheBand)
{
    const HelpRow& help = GetParam();
    ProgramUnderTest program;
    HelpWindow* window = program.openHelp(help.menuItem, help.window.name);
    checkFont(window, kDefaultFont, QString::fromLatin1(help.window.name));
    // Without this stop, a window that had drawn nothing would pass the comparison below, since 0
    // lines have height 0.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->drawnLines().isEmpty(); }));
    const int lines = window->drawnLines().size();
    // Text height is the line count times the font's line height, compared in pixels, so px
    // converts the table's value first.
    EXPECT_LE(lines * QFontMetrics(window->font()).height(), px(help.bandTop));
}

INSTANTIATE_TEST_SUITE_P(EveryHelpWindow, HelpTable, ::testing::ValuesIn(kHelpWindows),
                         [](const auto& info) { return std::string(info.param.window.name); });

} // namespace
} // namespace ombrix::test

#include "FormTable.h"
#include "ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

namespace ombrix::test {
namespace {

// This binary runs on a screen of 1280 x 1024 pixels at twice the normal
// scale (small-screen.json: 640 x 512 device-independent pixels), where the
// windows placed at their given positions would reach past its right or
// bottom edge.

struct Placed {
    const char* option; // the tool; nullptr for the launcher
    int left, top;      // the given position, twips
};

const Placed kPlaced[] = {
    {nullptr, 3540, 3780},     {"optNames", 3750, 3075}, {"optPick", 3540, 2670},
    {"optMix", 3540, 3075},    {"optMovenew", 3750, 2880}, {"optTwoCol", 3750, 3690},
};

// The window's frame lies on the screen; on each axis it stands where it was
// placed if it fits there, else its far edge meets the screen's.
void expectFitted(QWidget* window, int left, int top)
{
    SCOPED_TRACE(window->objectName().toStdString());
    const QRect screen = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                        << frame.height();
    const QPoint placed(px(left), px(top));
    if (placed.x() + frame.width() <= screen.right() + 1)
        EXPECT_EQ(frame.x(), placed.x());
    else
        EXPECT_EQ(frame.right(), screen.right());
    if (placed.y() + frame.height() <= screen.bottom() + 1)
        EXPECT_EQ(frame.y(), placed.y());
    else
        EXPECT_EQ(frame.bottom(), screen.bottom());
}

} // namespace

TEST(ScreenFit, RunsOnASmallScreenAtTwiceTheScale)
{
    EXPECT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 640, 512));
    EXPECT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
}

TEST(ScreenFit, EveryPlacedWindowMovesJustEnoughToFitAndKeepsItsSize)
{
    ProgramUnderTest program;
    const QSize launcherSize = program.launcher().size();
    for (const Placed& placed : kPlaced) {
        SCOPED_TRACE(placed.option ? placed.option : "launcher");
        QWidget* window = &program.launcher();
        if (placed.option) {
            window = program.openTool(placed.option);
            EXPECT_FALSE(program.launcher().isVisible());
        } else {
            EXPECT_EQ(window->size(), launcherSize);
        }
        expectFitted(window, placed.left, placed.top);
        program.launcher().showLauncher();
        if (placed.option)
            window->hide();
    }
    HelpWindow* twoColHelp = program.openHelp("mnuTwoCol", "frmTwoColHelp");
    expectFitted(twoColHelp, 1905, 3075);
    EXPECT_TRUE(program.withChooseTargetDialog([](ProgramWindow* dialog) { expectFitted(dialog, 5175, 3690); }));
}

TEST(ScreenFit, AWindowKeepsTheSizeItHasOnALargeScreen)
{
    // Pick: its client area as defined, 7830 x 5550 twips, on any screen.
    ProgramUnderTest program;
    ProgramWindow* pick = program.openTool("optPick");
    EXPECT_EQ(pick->size(), QSize(px(7830), px(5550)));
}

} // namespace ombrix::test

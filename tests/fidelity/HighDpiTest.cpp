#include "ProgramUnderTest.h"
#include "core/tools/ToolList.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>

namespace ombrix::test {
namespace {

// This binary runs at twice the normal scale (QT_SCALE_FACTOR=2), and every
// window table of the normal scale runs in it too: positions, sizes and fonts
// stay the same in device-independent pixels, so the windows scale whole.

void expectScaledWhole(QWidget* window)
{
    SCOPED_TRACE(window->objectName().toStdString());
    EXPECT_DOUBLE_EQ(window->devicePixelRatio(), 2.0);
    const QPixmap shot = window->grab();
    EXPECT_DOUBLE_EQ(shot.devicePixelRatio(), 2.0);
    EXPECT_EQ(shot.size(), window->size() * 2) << "drawn with twice the pixels";
}

TEST(HighDpi, RunsAtTwiceTheScale) { EXPECT_DOUBLE_EQ(qApp->devicePixelRatio(), 2.0); }

TEST(HighDpi, EveryWindowIsDrawnAtTwiceThePixels)
{
    ProgramUnderTest program;
    expectScaledWhole(&program.launcher());
    for (const ToolSpec& entry : toolList()) {
        SCOPED_TRACE(entry.command);
        ProgramWindow* tool = program.openTool(entry);
        expectScaledWhole(tool);
        program.launcher().showLauncher();
        tool->hide();
    }
    for (const ToolSpec& tool : toolList()) {
        SCOPED_TRACE(tool.command + " help");
        expectScaledWhole(program.openHelp(tool));
    }
}

TEST(HighDpi, ChooseTargetDialogIsDrawnAtTwiceThePixels)
{
    ProgramUnderTest program;
    EXPECT_TRUE(program.withChooseTargetDialog([](ProgramWindow* dialog) { expectScaledWhole(dialog); }));
}

} // namespace
} // namespace ombrix::test

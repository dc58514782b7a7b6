#include "ProgramUnderTest.h"
#include "windows/common/FormControls.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ombrix::test {
namespace {

double luminance(QColor c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The focus frame of control: pixels that take the focus drawn at a contrast
// of at least 3:1 both with the back colour behind the control and with what
// they showed before, on all four sides of a frame round its caption.
void expectVisibleFocusFrame(QWidget* control)
{
    SCOPED_TRACE(control->window()->objectName().toStdString() + " " + control->objectName().toStdString());
    QWidget* window = control->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    control->clearFocus();
    const QImage before = control->grab().toImage();
    // By the mouse or by the program as much as by Tab.
    control->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(control->hasFocus());
    const QImage after = control->grab().toImage();
    const QColor back = control->parentWidget()->palette().color(QPalette::Window);

    QRect frame;
    std::vector<QPoint> strong;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QColor now = after.pixelColor(x, y);
            if (contrast(now, back) >= 3.0 && contrast(now, before.pixelColor(x, y)) >= 3.0) {
                strong.emplace_back(x, y);
                frame |= QRect(x, y, 1, 1);
            }
        }
    ASSERT_FALSE(strong.empty()) << "no focus frame at all";
    // At least round a word of the caption.
    EXPECT_GE(frame.width(), 20);
    EXPECT_GE(frame.height(), control->height() / 2);
    int top = 0, bottom = 0, left = 0, right = 0;
    for (const QPoint& p : strong) {
        top += p.y() == frame.top();
        bottom += p.y() == frame.bottom();
        left += p.x() == frame.left();
        right += p.x() == frame.right();
    }
    // A dotted line marks every other pixel or so.
    EXPECT_GE(top, frame.width() / 4);
    EXPECT_GE(bottom, frame.width() / 4);
    EXPECT_GE(left, frame.height() / 4);
    EXPECT_GE(right, frame.height() / 4);
}

struct FocusRow {
    const char* option; // the tool, or nullptr for the launcher
    const char* control;
};

const FocusRow kRows[] = {
    {nullptr, "cmdOK"},          {nullptr, "optPick"},      {"optNames", "cmdOK"},     {"optNames", "opt2Col"},
    {"optPick", "cmdEnter"},     {"optPick", "optKeyboard"}, {"optMix", "cmdCancel"},  {"optMovenew", "cmdOK"},
    {"optMovenew", "cmdCancel"}, {"optTwoCol", "cmdOK"},
};

} // namespace

TEST(FocusFrame, TheFocusIsVisibleOnEveryButtonAndOptionKind)
{
    for (const FocusRow& row : kRows) {
        SCOPED_TRACE(std::string(row.option ? row.option : "launcher") + " " + row.control);
        ProgramUnderTest program;
        QWidget* window = row.option ? program.openTool(row.option) : &program.launcher();
        auto* control = child<QAbstractButton>(window, row.control);
        ASSERT_NE(control, nullptr);
        expectVisibleFocusFrame(control);
    }
    ProgramUnderTest program;
    expectVisibleFocusFrame(child<QAbstractButton>(program.openHelp("mnuMix", "frmMixHelp"), "cmdCancel"));
    EXPECT_TRUE(program.withChooseTargetDialog(
        [](ProgramWindow* dialog) { expectVisibleFocusFrame(child<QAbstractButton>(dialog, "cmdOK")); }));
}

} // namespace ombrix::test

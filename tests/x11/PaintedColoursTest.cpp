#include <gtest/gtest.h>

#include "common/FormKit.h"

#include <QImage>
#include <QLabel>
#include <QWidget>

namespace ombrix {
namespace {

// The colour a window shows at a point of its client area, as painted.
QColor paintedAt(QWidget& window, QPoint point)
{
    window.show();
    return window.grab().toImage().pixelColor(point);
}

TEST(PaintedColours, LabelWithBackColourPaintsItBehindItsCaption)
{
    QWidget window;
    setBackColour(&window, Colours::Cyan);
    window.resize(300, 200);
    QLabel* label = makeLabel(&window, QStringLiteral("lblInfo"), QStringLiteral("File does not exist"), 120, 720,
                              2295, 1695, 0x00000000, defaultControlFont());
    setBackColour(label, Colours::LightCyan);

    // Below the caption's one line, inside the label.
    EXPECT_EQ(paintedAt(window, label->geometry().center() + QPoint(0, 40)), vbColour(Colours::LightCyan));
}

TEST(PaintedColours, TransparentLabelShowsTheWindowBehindIt)
{
    QWidget window;
    setBackColour(&window, Colours::Cyan);
    window.resize(300, 200);
    QLabel* label = makeLabel(&window, QStringLiteral("Label1"), QStringLiteral("Names"), 360, 240, 1695, 1375,
                              Colours::DarkRed, defaultControlFont());

    EXPECT_EQ(paintedAt(window, label->geometry().center() + QPoint(0, 30)), vbColour(Colours::Cyan));
}

} // namespace
} // namespace ombrix

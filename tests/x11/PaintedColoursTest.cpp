/*
 * Builds controls with the form helpers and checks what they come to on screen, not the properties
 * set. The colour tests paint the window and sample a point of the label away from its caption,
 * where only a background can show. The last test asks the style where it puts the radio
 * indicator.
 */
#include <gtest/gtest.h>

#include "windows/common/FormControls.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QWidget>

namespace ombrix {
namespace {

// The colour a window shows at a point of its client area, as painted.
QColor paintedAt(QWidget& window, QPoint point)
{
    // The point is in the window's coordinates; a label's geometry() fits because the label is a
    // direct child.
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
    EXPECT_EQ(paintedAt(window, label->geometry().center() + QPoint(0, 40)), formColour(Colours::LightCyan));
}

TEST(PaintedColours, TransparentLabelShowsTheWindowBehindIt)
{
    QWidget window;
    setBackColour(&window, Colours::Cyan);
    window.resize(300, 200);
    QLabel* label = makeLabel(&window, QStringLiteral("Label1"), QStringLiteral("Names"), 360, 240, 1695, 1375,
                              Colours::DarkRed, defaultControlFont());

    // The label was given no back colour, so the window's must show through below the caption.
    EXPECT_EQ(paintedAt(window, label->geometry().center() + QPoint(0, 30)), formColour(Colours::Cyan));
}

TEST(PaintedColours, LowOptionButtonHoldsItsWholeIndicator)
{
    QWidget window;
    QGroupBox* frame = makeFrame(&window, QStringLiteral("fraChoice"), QStringLiteral("Program"), 1920, 960, 3375, 1575);
    // The launcher's Names button is lower than the others.
    QRadioButton* button = makeOption(frame, QStringLiteral("optNames"), QStringLiteral("Names"), 360, 360, 1095, 195);
    button->setFont(formFont(Fonts::SansSerif, 9.75));
    window.show();

    // initFrom copies the button's rectangle and font metrics, from which the style places the
    // indicator. In a button too low for it, the indicator would stick out and contains() would
    // fail.
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect indicator = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    EXPECT_TRUE(button->rect().contains(indicator)) << indicator.y() << " " << indicator.height();
}

} // namespace
} // namespace ombrix

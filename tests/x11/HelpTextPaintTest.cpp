#include <gtest/gtest.h>

#include "windows/common/FormControls.h"
#include "windows/help/HelpTexts.h"
#include "windows/help/HelpWindow.h"

#include <QImage>
#include <QTest>

namespace ombrix {
namespace {

// Whether any text is painted in the rightmost column of pixels above the
// window's cyan band: a line that runs past the right edge is cut there.
bool textTouchesRightEdge(const QImage& image, int bandTop)
{
    const int x = image.width() - 1;
    for (int y = 0; y < bandTop; ++y)
        if (image.pixelColor(x, y).lightness() < 160)
            return true;
    return false;
}

TEST(HelpTextPaint, EveryLineEndsInsideItsWindow)
{
    for (const HelpDefinition& definition : helpDefinitions()) {
        SCOPED_TRACE(definition.objectName.toStdString());
        HelpWindow window(definition);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_EQ(window.drawnLines(), definition.lines());
        const QImage image = window.grab().toImage();
        EXPECT_FALSE(textTouchesRightEdge(image, twipsToPixels(definition.shapeTop)));
    }
}

} // namespace
} // namespace ombrix

#include "windows/common/Twips.h"

#include <QWidget>

#include <cmath>

namespace ombrix {

int twipsToPixels(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }

void placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void moveLeftTwips(QWidget* widget, int left) { widget->move(twipsToPixels(left), widget->y()); }

int leftTwips(const QWidget* widget) { return widget->x() * kTwipsPerPixel; }

} // namespace ombrix

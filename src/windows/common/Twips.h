#pragma once

class QWidget;

namespace ombrix {

// Positions and sizes as the windows' definitions give them, in twips: 15 to
// a pixel at 96 DPI.
constexpr int kTwipsPerPixel = 15;
// The height of a title bar, taken off a window's outer height.
constexpr int kTitleBarTwips = 300;

int twipsToPixels(int twips);

void placeTwips(QWidget* widget, int left, int top, int width, int height);
void moveLeftTwips(QWidget* widget, int left);
int leftTwips(const QWidget* widget);

} // namespace ombrix

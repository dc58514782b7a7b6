#pragma once

#include <QColor>

class QWidget;

namespace ombrix {

// Colours as the windows' definitions give them, &H00BBGGRR&.
QColor formColour(unsigned int bgr);

namespace Colours {
constexpr unsigned int Cyan = 0x00FFFF00;
constexpr unsigned int White = 0x00FFFFFF;
constexpr unsigned int DarkRed = 0x00000080;
constexpr unsigned int Red = 0x000000FF;
constexpr unsigned int Purple = 0x00800080;
constexpr unsigned int LightCyan = 0x00FFFFC0;
} // namespace Colours

void setBackColour(QWidget* widget, unsigned int bgr);
void setForeColour(QWidget* widget, unsigned int bgr);

} // namespace ombrix

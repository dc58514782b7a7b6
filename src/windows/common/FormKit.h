#pragma once

#include "windows/common/FontStandIns.h"
#include "windows/common/GrowingList.h"

#include <QColor>
#include <QFont>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ombrix {

// Helpers that build the windows' controls as their definitions give them:
// positions in twips (15 to a pixel at 96 DPI), colours as &H00BBGGRR&,
// fonts by their original names (drawn in the installed fonts that stand in
// for them).

constexpr int kTwipsPerPixel = 15;
// The height of a title bar, taken off a window's outer height.
constexpr int kTitleBarTwips = 300;

int twipsToPixels(int twips);
QColor formColour(unsigned int bgr);

namespace Colours {
constexpr unsigned int Cyan = 0x00FFFF00;
constexpr unsigned int White = 0x00FFFFFF;
constexpr unsigned int DarkRed = 0x00000080;
constexpr unsigned int Red = 0x000000FF;
constexpr unsigned int Purple = 0x00800080;
constexpr unsigned int LightCyan = 0x00FFFFC0;
} // namespace Colours

// The program's default control font.
QFont defaultControlFont();

// A font of an original family, drawn in its installed stand-in.
QFont formFont(const QString& family, double points, bool bold = false, int weight = -1);

void placeTwips(QWidget* widget, int left, int top, int width, int height);
void moveLeftTwips(QWidget* widget, int left);
int leftTwips(const QWidget* widget);
void setBackColour(QWidget* widget, unsigned int bgr);
void setForeColour(QWidget* widget, unsigned int bgr);

// A label with a transparent background whose caption wraps.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                  int width, int height, unsigned int foreColour, const QFont& font);
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                        int width, int height);
QLineEdit* makeTextBox(QWidget* parent, const QString& name, const QString& text, int left, int top,
                       int width, int height);
QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                     int width, int height);
QRadioButton* makeOption(QWidget* frame, const QString& name, const QString& caption, int left, int top,
                         int width, int height);
GrowingList* makeList(QWidget* parent, const QString& name, int left, int top, int width, int height);
// A filled, opaque rectangle.
QWidget* makeShape(QWidget* parent, const QString& name, int left, int top, int width, int height,
                   unsigned int colour);

// Names a text box or list for screen readers after the label that stands for it.
void nameAfterLabel(QWidget* widget, QLabel* label);

// Paints a widget now, while a handler is still running.
void repaintNow(QWidget* widget);

} // namespace ombrix

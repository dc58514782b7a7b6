#pragma once

#include "windows/common/FormColours.h"
#include "windows/common/FormFonts.h"
#include "windows/common/GrowingList.h"
#include "windows/common/Twips.h"

#include <QString>

class QFont;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ombrix {

// The windows' controls, each made as the windows' definitions give it: its
// object name, caption, place and size in twips.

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

// Paints a widget now, while a handler is still running.
void repaintNow(QWidget* widget);

} // namespace ombrix

#pragma once

#include <QFont>
#include <QPalette>

class QWidget;

namespace ombrix {

// The windows keep their own look on every desktop. Their back colours and
// the colours of their captions are fixed; the colours they do not name
// (text in boxes and lists, buttons, selections, disabled text) are those of
// the light palette they were drawn with, whatever colour scheme the desktop
// sets, light, dark or high-contrast. Likewise their fonts: a desktop's font
// reaches no control.

// The colours of every role in every group: nothing is left to the desktop.
QPalette fixedPalette();

// The font with every property its own, so that nothing of the desktop's
// font (its family, size, style) shows through.
QFont completeFont(QFont font);

// Gives a window of the program, a message box or a menu the fixed palette
// and the default control font, which its controls take on unless they have
// their own.
void giveFixedLook(QWidget* window);

} // namespace ombrix

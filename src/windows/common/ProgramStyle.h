#pragma once

class QApplication;
class QIcon;

namespace ombrix {

// The program's look, set once at start: the fonts mapped onto installed ones,
// the default control font, push buttons (the message boxes' OK among them)
// drawn without icons, and the program's icon on every window.
void setUpProgramLook(QApplication& app);

// The program's icon (the package's SVG, drawn at the usual sizes).
QIcon programIcon();

} // namespace ombrix

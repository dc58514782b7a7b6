#pragma once

class QApplication;

namespace ombrix {

// The program's look, set once at start: the fonts mapped onto installed ones,
// the default control font, and push buttons (the message boxes' OK among
// them) drawn without icons.
void setUpProgramLook(QApplication& app);

} // namespace ombrix

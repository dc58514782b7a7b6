#pragma once

class QWidget;

namespace ombrix {

// Asks the X window manager for a title bar that holds the caption alone: no
// window menu and no close, minimise or maximise button. Qt's window flags
// take the buttons away but leave the rest of the decoration to the window
// manager, which then still draws a window menu. Call it each time the
// window is shown; elsewhere than on X it does nothing.
void requestBareTitleBar(QWidget* window);

} // namespace ombrix

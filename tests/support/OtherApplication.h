#pragma once

#include <QWindow>

class QWidget;

namespace ombrix::test {

// A window of another application, as far as the program can tell: a bare
// window that no widget of the program stands behind. While it is active no
// window of the program is.
class OtherApplication {
public:
    OtherApplication();

    // The user turns to the other application; false when it never became active.
    [[nodiscard]] bool takeFocus();
    // The user comes back to window; false when it never became active.
    [[nodiscard]] static bool returnTo(QWidget* window);

private:
    QWindow m_window;
};

} // namespace ombrix::test

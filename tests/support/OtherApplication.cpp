/*
 * Moves the active window away from the program's widgets and back, waiting each time until Qt
 * reports the change.
 */
#include "support/OtherApplication.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

namespace ombrix::test {

OtherApplication::OtherApplication()
{
    m_window.setTitle(QStringLiteral("Another application"));
    m_window.resize(200, 100);
}

bool OtherApplication::takeFocus()
{
    m_window.show();
    m_window.requestActivate();
    // Activation arrives through the event loop. A QWindow has no widget, so activeWindow() must
    // become null as well.
    return QTest::qWaitFor(
        [this] { return QGuiApplication::focusWindow() == &m_window && !QApplication::activeWindow(); });
}

bool OtherApplication::returnTo(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitFor([window] { return window->isActiveWindow(); });
}

} // namespace ombrix::test

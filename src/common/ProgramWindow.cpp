#include "common/ProgramWindow.h"

#include "common/FormKit.h"
#include "common/Messages.h"

#include <QCloseEvent>
#include <QEvent>

namespace ombrix {

namespace {

// The window that was active when a message box came up: its next activation
// is the return from the box, not the user's.
ProgramWindow* g_underMessage = nullptr;

} // namespace

ProgramWindow::ProgramWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
}

void ProgramWindow::setOuterGeometryTwips(int left, int top, int width, int height)
{
    setClientGeometryTwips(left, top, width, height - kTitleBarTwips);
}

void ProgramWindow::setClientGeometryTwips(int left, int top, int width, int height)
{
    setFixedSize(twipsToPixels(width), twipsToPixels(height));
    if (left >= 0)
        move(twipsToPixels(left), twipsToPixels(top));
}

bool ProgramWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowDeactivate:
        if (Messages::isShowing())
            g_underMessage = this;
        break;
    case QEvent::WindowActivate:
        if (g_underMessage == this) {
            g_underMessage = nullptr;
        } else {
            g_underMessage = nullptr;
            activate();
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void ProgramWindow::closeEvent(QCloseEvent* event)
{
    // Windows are left through their own buttons only.
    event->ignore();
}

void ProgramWindow::hideEvent(QHideEvent* event)
{
    if (g_underMessage == this)
        g_underMessage = nullptr;
    QWidget::hideEvent(event);
}

} // namespace ombrix

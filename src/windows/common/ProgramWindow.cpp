#include "windows/common/ProgramWindow.h"

#include "windows/common/AccessibleWindow.h"
#include "windows/common/ActivationAndCommandGates.h"
#include "windows/common/FixedLook.h"
#include "windows/common/FormControls.h"
#include "windows/common/TitleBar.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QScreen>
#include <QWindow>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

namespace ombrix {

namespace {

// Alt and a letter that no access key took, since the control that has it is
// hidden or disabled, would reach the focused text box or list as the letter
// itself: in the program's windows it does nothing.
class UnusedAccessKeys : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        if (!modifiers.testFlag(Qt::AltModifier) || modifiers.testAnyFlags(Qt::ControlModifier | Qt::MetaModifier)
            || key->text().isEmpty() || !key->text().front().isPrint())
            return false;
        return qobject_cast<const ProgramWindow*>(static_cast<QWidget*>(watched)->window()) != nullptr;
    }
};

// The lowest bottom edge, in the window's coordinates, of the controls under
// parent. Plain widgets are containers (searched) or filled rectangles
// (decoration that may run past the edge); menu bars lie above the client
// area and count through the container placed below them.
int lowestControlBottom(const QWidget* window, const QWidget* parent)
{
    int lowest = 0;
    for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || !child->isVisibleTo(window) || qobject_cast<const QMenuBar*>(child))
            continue;
        if (child->metaObject() == &QWidget::staticMetaObject) {
            lowest = std::max(lowest, lowestControlBottom(window, child));
            continue;
        }
        lowest = std::max(lowest, child->mapTo(window, QPoint(0, child->height())).y());
    }
    return lowest;
}

} // namespace

ProgramWindow::ProgramWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    static UnusedAccessKeys* const unusedAccessKeys = [] {
        auto* filter = new UnusedAccessKeys(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
        return filter;
    }();
    Q_UNUSED(unusedAccessKeys);
    AccessibleWindow::install();
    giveFixedLook(this);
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

void ProgramWindow::fitHeightToControls()
{
    const int needed = lowestControlBottom(this, this) + twipsToPixels(kBottomMarginTwips);
    if (needed > height())
        setFixedSize(width(), needed);
}

void ProgramWindow::keepOnScreen(QPoint from)
{
    // The window system keeps the windows it places on the screen itself.
    if (!testAttribute(Qt::WA_Moved))
        return;
    const QScreen* screen = QGuiApplication::screenAt(from);
    if (!screen)
        screen = this->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The frame the window manager puts round the window: known once a
    // window has been shown; before the first, a title bar's height.
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull())
        frame = s_knownFrame.isNull() ? QMargins(0, twipsToPixels(kTitleBarTwips), 0, 0) : s_knownFrame;
    const QRect outer(from, size().grownBy(frame));
    // Right and bottom edges in first; where the window is larger than the
    // screen, its top and left edges (the title bar) stay on it.
    const int x = std::max(available.left(), std::min(outer.left(), available.right() + 1 - outer.width()));
    const int y = std::max(available.top(), std::min(outer.top(), available.bottom() + 1 - outer.height()));
    if (QPoint(x, y) != pos())
        move(x, y);
}

void ProgramWindow::setVisible(bool visible)
{
    // Before the window exists: a window that exists takes a new size as a
    // new client geometry, and its frame would no longer stand where the
    // window was placed.
    if (visible && !testAttribute(Qt::WA_WState_Created))
        fitHeightToControls();
    if (visible && !isVisible()) {
        m_shownAt = pos();
        keepOnScreen(m_shownAt);
        m_fitWithFrame = true;
    }
    QWidget::setVisible(visible);
    // A window hidden and shown again before the window system's focus has
    // left it (the dialog's second question of a run, asked at once after
    // the first pick) gets the focus back with no change the toolkit sees:
    // it would stay inactive, with no activation, no focus frame and no
    // word to screen readers. Showing it is its activation.
    if (visible && windowHandle() && QGuiApplication::focusWindow() == windowHandle()
        && QApplication::activeWindow() != this)
        QApplication::setActiveWindow(this);
}

bool ProgramWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A control moved into or out of view (a wait label) joins or leaves
    // what screen readers are shown of the window.
    if (event->type() == QEvent::Move && watched->parent() == this && watched->isWidgetType()) {
        auto* control = static_cast<QWidget*>(watched);
        const QRect before(static_cast<QMoveEvent*>(event)->oldPos(), control->size());
        const bool wasOut = !rect().intersects(before);
        const bool isOut = AccessibleWindow::outOfView(this, control);
        if (wasOut != isOut) {
            QAccessibleEvent shown(control, isOut ? QAccessible::ObjectHide : QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
            QAccessibleEvent joined(control, isOut ? QAccessible::ObjectDestroyed : QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&joined);
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool ProgramWindow::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (m_fitWithFrame && (type == QEvent::Move || type == QEvent::Paint || type == QEvent::WindowActivate)
        && windowHandle() && !windowHandle()->frameMargins().isNull()) {
        // Once only: a window the user moves part off the screen stays there.
        m_fitWithFrame = false;
        s_knownFrame = windowHandle()->frameMargins();
        keepOnScreen(m_shownAt);
    }
    switch (type) {
    case QEvent::ChildAdded:
        if (auto* control = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            control->installEventFilter(this);
        break;
    case QEvent::WindowDeactivate:
        ActivationAndCommandGates::windowDeactivated(this, !QApplication::activeWindow() && isVisible());
        break;
    case QEvent::WindowActivate:
        if (ActivationAndCommandGates::windowActivated(this))
            activate();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void ProgramWindow::setEscapeButton(QAbstractButton* button) { m_escapeButton = button; }

void ProgramWindow::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const auto pressable = [this](QAbstractButton* button) {
        return button && button->window() == this && button->isVisible() && button->isEnabled();
    };
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        if (pressable(focused)) {
            focused->click();
            return;
        }
    } else if (plain && event->key() == Qt::Key_Escape && pressable(m_escapeButton)) {
        m_escapeButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ProgramWindow::closeEvent(QCloseEvent* event)
{
    // Windows are left through their own buttons only.
    event->ignore();
}

void ProgramWindow::showEvent(QShowEvent* event)
{
    requestBareTitleBar(this);
    QWidget::showEvent(event);
    // Window managers differ in whether and when they activate a window that
    // is shown, so showing runs the handler itself.
    if (!event->spontaneous()) {
        ActivationAndCommandGates::windowShown(this);
        activate();
    }
}

void ProgramWindow::hideEvent(QHideEvent* event)
{
    ActivationAndCommandGates::windowHidden(this);
    QWidget::hideEvent(event);
}

} // namespace ombrix

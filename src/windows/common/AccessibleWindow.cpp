/*
 * Supplies Qt's accessibility layer with an interface for program windows that leaves out controls
 * moved out of sight. install registers the factory, which creates the interface when Qt asks for
 * one. Count, lookup and index all go through childrenInView, so their numbering agrees; it is
 * rebuilt on each call and follows controls as they move.
 */
#include "windows/common/AccessibleWindow.h"

#include <QWidget>

namespace ombrix {

namespace {

QAccessibleInterface* windowInterface(const QString& className, QObject* object)
{
    // Qt tries an object's own class name and then those of its base classes, so windows derived
    // from ProgramWindow match here too.
    if (className != QLatin1String("ombrix::ProgramWindow") || !object || !object->isWidgetType())
        return nullptr;
    return new AccessibleWindow(static_cast<QWidget*>(object));
}

} // namespace

AccessibleWindow::AccessibleWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

QAccessible::Role AccessibleWindow::role() const
{
    return widget()->windowModality() == Qt::NonModal ? QAccessible::Window : QAccessible::Dialog;
}

bool AccessibleWindow::outOfView(const QWidget* window, const QWidget* child)
{
    // A child that is itself a window has its geometry in screen coordinates, which cannot be
    // compared with rect().
    return !child->isWindow() && !window->rect().intersects(child->geometry());
}

QList<QAccessibleInterface*> AccessibleWindow::childrenInView() const
{
    QList<QAccessibleInterface*> shown;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
        QAccessibleInterface* control = QAccessibleWidget::child(i);
        if (!control)
            continue;
        const QObject* object = control->object();
        // Only direct children are tested, as their geometry is in this window's coordinates.
        if (object && object->isWidgetType() && object->parent() == widget()
            && outOfView(widget(), static_cast<const QWidget*>(object)))
            continue;
        shown.append(control);
    }
    return shown;
}

int AccessibleWindow::childCount() const { return static_cast<int>(childrenInView().size()); }

QAccessibleInterface* AccessibleWindow::child(int index) const
{
    const QList<QAccessibleInterface*> shown = childrenInView();
    return index >= 0 && index < shown.size() ? shown.at(index) : nullptr;
}

int AccessibleWindow::indexOfChild(const QAccessibleInterface* child) const
{
    return static_cast<int>(childrenInView().indexOf(const_cast<QAccessibleInterface*>(child)));
}

void AccessibleWindow::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace ombrix

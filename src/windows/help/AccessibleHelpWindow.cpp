#include "windows/help/AccessibleHelpWindow.h"

#include "windows/help/HelpTextAccessible.h"
#include "windows/help/HelpWindow.h"

namespace ombrix {

namespace {

QAccessibleInterface* helpInterface(const QString& className, QObject* object)
{
    if (!object)
        return nullptr;
    if (className == QLatin1String("ombrix::HelpWindow"))
        return new AccessibleHelpWindow(static_cast<HelpWindow*>(object));
    if (className == QLatin1String("QObject") && object->objectName() == QLatin1String(HelpTextAccessible::kHolderName))
        if (auto* window = qobject_cast<HelpWindow*>(object->parent()))
            return new HelpTextAccessible(object, window);
    return nullptr;
}

} // namespace

AccessibleHelpWindow::AccessibleHelpWindow(HelpWindow* window) : AccessibleWindow(window) {}

QList<QAccessibleInterface*> AccessibleHelpWindow::childrenInView() const
{
    QList<QAccessibleInterface*> children = AccessibleWindow::childrenInView();
    if (QAccessibleInterface* text = QAccessible::queryAccessibleInterface(
            static_cast<const HelpWindow*>(widget())->textHolder()))
        children.prepend(text);
    return children;
}

void AccessibleHelpWindow::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(helpInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace ombrix

/*
 * Follows Qt's focus chain, which is a ring, once around from the window until it comes back to
 * the window.
 */
#include "TabStops.h"

#include <QWidget>

namespace ombrix::test {

std::vector<std::string> tabStops(QWidget& window)
{
    std::vector<std::string> names;
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        // Skips children of children and unnamed widgets.
        if (w->parentWidget() == &window && (w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
            names.push_back(w->objectName().toStdString());
    }
    return names;
}

} // namespace ombrix::test

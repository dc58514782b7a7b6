/*
 * Makes widget the label's buddy and copies its current caption, whitespace collapsed.
 */
#include "windows/common/AccessibleNames.h"

#include <QLabel>

namespace ombrix {

void nameAfterLabel(QWidget* widget, QLabel* label)
{
    label->setBuddy(widget);
    widget->setAccessibleName(label->text().simplified());
}

} // namespace ombrix

#include "windows/common/FormColours.h"

#include <QPalette>
#include <QWidget>

namespace ombrix {

QColor formColour(unsigned int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

void setBackColour(QWidget* widget, unsigned int bgr)
{
    // Buttons fill their background from another role than other widgets.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, formColour(bgr));
    palette.setColor(widget->backgroundRole(), formColour(bgr));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    // A back colour makes a control opaque, a label made transparent too:
    // drawn translucent into the window it would come out black on X.
    widget->setAttribute(Qt::WA_TranslucentBackground, false);
    widget->setAttribute(Qt::WA_NoSystemBackground, false);
}

void setForeColour(QWidget* widget, unsigned int bgr)
{
    // A disabled control keeps the palette's disabled text colour, so that
    // it looks disabled.
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, formColour(bgr));
        palette.setColor(group, widget->foregroundRole(), formColour(bgr));
    }
    widget->setPalette(palette);
}

} // namespace ombrix

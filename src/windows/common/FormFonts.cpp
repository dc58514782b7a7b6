#include "windows/common/FormFonts.h"

#include "windows/common/FixedLook.h"
#include "windows/common/FontStandIns.h"

namespace ombrix {

QFont defaultControlFont() { return formFont(Fonts::SansSerif, 8.25); }

QFont formFont(const QString& family, double points, bool bold, int weight)
{
    QFont font(standInFamily(family));
    font.setPointSizeF(points);
    // The weight is always set, so that a control does not take on the bold
    // of the frame that holds it.
    if (bold)
        font.setWeight(QFont::Bold);
    else
        font.setWeight(weight > 0 ? static_cast<QFont::Weight>(weight) : QFont::Normal);
    return completeFont(font);
}

} // namespace ombrix

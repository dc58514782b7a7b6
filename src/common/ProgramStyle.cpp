#include "common/ProgramStyle.h"

#include "common/FontStandIns.h"
#include "common/FormKit.h"

#include <QApplication>
#include <QProxyStyle>
#include <QWidget>

#include <algorithm>

namespace ombrix {

namespace {

class NoButtonIconStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        // An option button lower than the circle keeps the whole circle,
        // drawn smaller.
        if ((metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight) && widget)
            return std::min(size, widget->height());
        return size;
    }
};

} // namespace

void setUpProgramLook(QApplication& app)
{
    installFontSubstitutes();
    app.setFont(defaultControlFont());
    app.setStyle(new NoButtonIconStyle);
}

} // namespace ombrix

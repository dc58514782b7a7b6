#include "common/ProgramStyle.h"

#include "common/FontStandIns.h"
#include "common/FormKit.h"

#include <QApplication>
#include <QProxyStyle>
#include <QWidget>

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
};

} // namespace

void setUpProgramLook(QApplication& app)
{
    installFontSubstitutes();
    app.setFont(defaultControlFont());
    app.setStyle(new NoButtonIconStyle);
}

} // namespace ombrix

#include "common/ProgramStyle.h"

#include "common/FontStandIns.h"
#include "common/FormKit.h"

#include <QApplication>
#include <QIcon>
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

QIcon programIcon()
{
    // Each size is read only when a window system asks for it.
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/ombrixutils-%1.png").arg(size), QSize(size, size));
    return icon;
}

void setUpProgramLook(QApplication& app)
{
    installFontSubstitutes();
    app.setFont(defaultControlFont());
    app.setStyle(new NoButtonIconStyle);
    // Every window without an icon of its own, message boxes and file
    // dialogs among them, shows the application's.
    app.setWindowIcon(programIcon());
}

} // namespace ombrix

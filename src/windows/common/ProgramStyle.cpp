#include "windows/common/ProgramStyle.h"

#include "windows/common/FontStandIns.h"
#include "windows/common/FormControls.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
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

    // The focus frame as a dotted line in black (white on a dark back), drawn
    // whenever the control has the focus: the base style's pale blue is lost
    // on the cyan windows, shows only after a Tab, and on a push button is no
    // more than a tint of its outline.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect)
            drawFocusFrame(option, option->rect, painter, widget);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && option->state.testFlag(State_HasFocus))
            drawFocusFrame(option, option->rect.adjusted(kButtonFocusInset, kButtonFocusInset, -kButtonFocusInset,
                                                         -kButtonFocusInset),
                           painter, widget);
    }

private:
    static constexpr int kButtonFocusInset = 3;

    static void drawFocusFrame(const QStyleOption* option, const QRect& rect, QPainter* painter,
                               const QWidget* widget)
    {
        const QColor back = option->palette.color(widget ? widget->backgroundRole() : QPalette::Window);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(back.lightnessF() < 0.4 ? Qt::white : Qt::black, 0, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

} // namespace

namespace {

// The program's icon, its files read the first time anything asks for it:
// Qt's own engine decodes every size as it is added, which took a
// millisecond of every start, also where no window system shows an icon.
class DeferredIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("ombrix-program-icon"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& icon()
    {
        if (m_icon.isNull()) {
            for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
                m_icon.addFile(QStringLiteral(":/icons/ombrixutils-%1.png").arg(size), QSize(size, size));
        }
        return m_icon;
    }

    QIcon m_icon;
};

} // namespace

QIcon programIcon() { return QIcon(new DeferredIconEngine); }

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

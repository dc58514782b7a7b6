#include "windows/common/ProgramStyle.h"

#include "windows/common/FontStandIns.h"
#include "windows/common/FormControls.h"

#include <QApplication>
#include <qdrawutil.h>
#include <QGroupBox>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <utility>

namespace ombrix {

namespace {

// An icon whose images are made the first time anything asks for them, for
// icons that a start makes but seldom shows. Qt's own engine reads every
// image file as it is added, and the first image file read through Qt's
// reader loads every image plugin installed: a tenth of the launcher's start.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(QString key, std::function<QIcon()> make) : m_key(std::move(key)), m_make(std::move(make)) {}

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
    // Only icons known to have images are deferred.
    bool isNull() override { return false; }
    QString key() const override { return m_key; }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& icon()
    {
        if (m_icon.isNull())
            m_icon = m_make();
        return m_icon;
    }

    QString m_key;
    std::function<QIcon()> m_make;
    QIcon m_icon;
};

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
        else if (element == PE_FrameGroupBox && drawsFusionGroupBoxFrame(option))
            drawFusionGroupBoxFrame(option, painter, widget);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // The menu bar's button for the menus that do not fit, hidden while they
    // all fit, makes its icon when it is first drawn.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if ((icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton) || option
            || !baseIsFusion())
            return QProxyStyle::standardIcon(icon, option, widget);
        return QIcon(new DeferredIconEngine(
            QStringLiteral("ombrix-extension-icon"),
            [icon, base = QPointer<QStyle>(baseStyle()), widget = QPointer<const QWidget>(widget)] {
                QStyle* style = base ? base.data() : QApplication::style();
                return style->standardIcon(icon, nullptr, widget.data());
            }));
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

    bool baseIsFusion() const { return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0; }

    bool drawsFusionGroupBoxFrame(const QStyleOption* option) const
    {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        return frame && !frame->features.testFlag(QStyleOptionFrame::Flat) && baseIsFusion();
    }

    // A group box's frame as Fusion draws it, from Fusion's own image and at
    // its place below the title, with the image read by the PNG reader named:
    // Fusion reads it by file name, and Qt's reader, asked for a file whose
    // format no plugin claims, loads every image plugin installed (and the
    // libraries they need) to ask each, before its own PNG reader reads it;
    // that took a tenth of the launcher's start.
    void drawFusionGroupBoxFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
    {
        if (m_groupBoxFrame.isNull()) {
            QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"),
                                "png");
            reader.setAutoDetectImageFormat(false);
            m_groupBoxFrame = QPixmap::fromImage(reader.read());
        }
        constexpr int kGapBelowTitle = 3;
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const int top = box && !box->isCheckable() && box->title().isEmpty()
            ? kGapBelowTitle
            : std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height())
                + kGapBelowTitle;
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), m_groupBoxFrame);
    }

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

    mutable QPixmap m_groupBoxFrame;
};

} // namespace

QIcon programIcon()
{
    return QIcon(new DeferredIconEngine(QStringLiteral("ombrix-program-icon"), [] {
        QIcon icon;
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
            icon.addFile(QStringLiteral(":/icons/ombrixutils-%1.png").arg(size), QSize(size, size));
        return icon;
    }));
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

#include "windows/common/FormKit.h"

#include "windows/common/FixedLook.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <cmath>
#include <limits>

namespace ombrix {

int twipsToPixels(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }

QColor formColour(unsigned int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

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

void placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void moveLeftTwips(QWidget* widget, int left) { widget->move(twipsToPixels(left), widget->y()); }

int leftTwips(const QWidget* widget) { return widget->x() * kTwipsPerPixel; }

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

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                  int height, unsigned int foreColour, const QFont& font)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // A caption can show what the user typed: never markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setFont(font);
    setForeColour(label, foreColour);
    placeTwips(label, left, top, width, height);
    // The fonts that stand in for the original ones are taller: where the
    // letters of the caption's last line would be cut off at the foot of the
    // label, the label grows to hold the whole caption.
    const QFontMetrics metrics(font);
    const int textHeight =
        metrics.boundingRect(QRect(0, 0, label->width(), 1 << 20), Qt::TextWordWrap, caption).height();
    if (textHeight - metrics.descent() > label->height())
        label->resize(label->width(), textHeight);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                        int width, int height)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setDefault(false);
    placeTwips(button, left, top, width, height);
    return button;
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                       int height)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // A line of item numbers can be long; a text box cuts nothing off.
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setText(text);
    placeTwips(box, left, top, width, height);
    return box;
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                     int height)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    placeTwips(frame, left, top, width, height);
    return frame;
}

namespace {

// Tab into a group of option buttons stops at the one chosen, as keyboard
// users know it; Qt would stop at the first or last of the group.
class ChosenOptionTakesTab : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        auto* option = static_cast<QRadioButton*>(watched);
        if ((reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) || option->isChecked())
            return false;
        for (QRadioButton* sibling : option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (sibling->isChecked() && sibling->isEnabled() && sibling->isVisible() && sibling->autoExclusive())
                sibling->setFocus(reason);
        return false;
    }
};

} // namespace

QRadioButton* makeOption(QWidget* frame, const QString& name, const QString& caption, int left, int top,
                         int width, int height)
{
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(name);
    option->installEventFilter(new ChosenOptionTakesTab(option));
    placeTwips(option, left, top, width, height);
    // An option button lower than its circle would cut the circle off or
    // draw it smaller than its neighbours': it grows to hold the circle,
    // about the same middle.
    const int circle = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, option);
    if (option->height() < circle)
        option->setGeometry(option->x(), option->y() - (circle - option->height()) / 2, option->width(), circle);
    return option;
}

GrowingList* makeList(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    auto* list = new GrowingList(parent);
    list->setObjectName(name);
    list->setSortingEnabled(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    placeTwips(list, left, top, width, height);
    return list;
}

QWidget* makeShape(QWidget* parent, const QString& name, int left, int top, int width, int height,
                   unsigned int colour)
{
    auto* shape = new QWidget(parent);
    shape->setObjectName(name);
    setBackColour(shape, colour);
    placeTwips(shape, left, top, width, height);
    return shape;
}

void nameAfterLabel(QWidget* widget, QLabel* label)
{
    label->setBuddy(widget);
    widget->setAccessibleName(label->text().simplified());
}

void repaintNow(QWidget* widget) { widget->repaint(); }

} // namespace ombrix

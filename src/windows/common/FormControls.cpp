#include "windows/common/FormControls.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <limits>

namespace ombrix {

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

void repaintNow(QWidget* widget) { widget->repaint(); }

} // namespace ombrix

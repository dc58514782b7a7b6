/*
 * Compares a live window with the table rows that describe it. The window check looks at title,
 * size, place, colour and title bar, then compares the set of control names, and last walks the
 * rows one by one, handing each control's font to the font check. Twips become pixels through one
 * rounding function, so expected positions and sizes round alike. Mismatches are mostly recorded
 * without stopping, so one run shows many of them; a fatal assertion leaves only the function it
 * stands in.
 */
#include "FormTable.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace ombrix::test {

namespace {

// The lowest byte is red: 0x00FFFF00 gives red 0, green 255, blue 255, which is cyan. The top byte
// is ignored.
QColor colourOf(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Label: return "label";
    case Kind::Button: return "button";
    case Kind::TextBox: return "text box";
    case Kind::Frame: return "frame";
    case Kind::Option: return "option button";
    case Kind::List: return "list box";
    case Kind::Shape: return "filled rectangle";
    }
    return "?";
}

// Relies on the pointer from the cast turning into true when the widget has the wanted class or
// derives from it.
bool isKind(const QWidget* widget, Kind kind)
{
    switch (kind) {
    case Kind::Label: return qobject_cast<const QLabel*>(widget);
    case Kind::Button: return qobject_cast<const QPushButton*>(widget);
    case Kind::TextBox: return qobject_cast<const QLineEdit*>(widget);
    case Kind::Frame: return qobject_cast<const QGroupBox*>(widget);
    case Kind::Option: return qobject_cast<const QRadioButton*>(widget);
    case Kind::List: return qobject_cast<const QListWidget*>(widget);
    // A cast to QWidget would succeed for any widget, so the class itself is compared. Having no
    // children sets a shape apart from a plain container, which controlNames enters instead of
    // naming.
    case Kind::Shape: return widget->metaObject() == &QWidget::staticMetaObject && widget->children().isEmpty();
    }
    return false;
}

// Gives an empty string for a widget that is none of these classes, so a row with a caption then
// fails the comparison.
QString textOf(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* box = qobject_cast<const QLineEdit*>(widget))
        return box->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(widget))
        return frame->title();
    return {};
}

// The names of the controls on the window's surface: its child widgets, and
// those of a plain container such as the client area below a menu bar.
QStringList controlNames(const QWidget* parent)
{
    QStringList names;
    // Only direct children are visited, so a frame is named but the controls inside it are not;
    // checkWindow leaves those rows out of its list to match. Child windows such as dialogs are
    // not part of the surface.
    for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || qobject_cast<const QMenuBar*>(child))
            continue;
        if (child->metaObject() == &QWidget::staticMetaObject && !child->children().isEmpty())
            names << controlNames(child);
        else
            names << child->objectName();
    }
    return names;
}

// Works on an idle, visible window. The order matters at the start: the widget must be found
// before anything else can be read from it.
void checkControl(QWidget* window, const ControlRow& row, int clientTop)
{
    const QString what = QString::fromLatin1(row.name);
    SCOPED_TRACE(row.name);
    QWidget* widget = window->findChild<QWidget*>(what);
    // Returns from this function only, so checkWindow still goes on to the next row.
    ASSERT_NE(widget, nullptr) << "no control " << row.name;
    EXPECT_TRUE(isKind(widget, row.kind)) << row.name << " is no " << kindName(row.kind) << " but a "
                                          << widget->metaObject()->className();

    // For a list any non-null text means just that it starts empty; the text itself is not
    // compared.
    if (auto* list = qobject_cast<QListWidget*>(widget); list && row.text) {
        EXPECT_EQ(list->count(), 0) << "the list starts empty";
    } else if (row.text) {
        EXPECT_EQ(textOf(widget), QString::fromUtf8(row.text));
    }

    // Position and size, within the frame or the client area.
    QRect place;
    // Geometry is relative to the parent, which for a framed control is the frame, as in the
    // table. Others may sit in a nested container, so they are mapped to the window and the menu
    // bar's height is taken off: window y 60 with clientTop 20 gives 40.
    if (row.frame) {
        ASSERT_NE(widget->parentWidget(), nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(row.frame));
        place = widget->geometry();
    } else {
        place = QRect(widget->mapTo(window, QPoint(0, 0)) - QPoint(0, clientTop), widget->size());
    }
    // A parked wait label is expected at its idle left; the row's own left does not apply while
    // the window is idle.
    const int left = row.idleLeft >= 0 ? row.idleLeft : row.left;
    EXPECT_EQ(place.width(), px(row.width));
    // An option button lower than its circle holds the whole circle, drawn
    // as large as its neighbours', about the same middle.
    const int circle = widget->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, widget);
    // With a row of 195 twips, 13 pixels, and a circle of 17, the button must start (17 - 13) / 2
    // = 2 pixels higher and be 17 tall.
    if (qobject_cast<QRadioButton*>(widget) && px(row.height) < circle) {
        EXPECT_EQ(place.topLeft(), QPoint(px(left), px(row.top) - (circle - px(row.height)) / 2));
        EXPECT_EQ(place.height(), circle);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        EXPECT_EQ(place.topLeft(), QPoint(px(left), px(row.top)));
        // The caption's letters are never cut off: a label whose last line's
        // baseline would fall below its foot is as tall as its caption.
        const QFontMetrics metrics(label->font());
        // The height of 1 << 20 is in effect unlimited, so only the label's width makes the
        // caption wrap.
        const QRect text =
            metrics.boundingRect(QRect(0, 0, label->width(), 1 << 20), Qt::TextWordWrap, label->text());
        // Wrapping happens between words, so this fails when a single word is too wide for the
        // label.
        EXPECT_LE(text.width(), label->width()) << "the caption is wider than its label";
        // Text height less descent is the last baseline. For a text 16 high with descent 3 that is
        // 13: a row of 13 pixels keeps its height, while a row of 12 must have grown to 16.
        if (text.height() - metrics.descent() <= px(row.height)) {
            EXPECT_EQ(place.height(), px(row.height));
        } else {
            EXPECT_EQ(place.height(), text.height()) << "the label holds its caption";
        }
    } else {
        EXPECT_EQ(place.topLeft(), QPoint(px(left), px(row.top)));
        EXPECT_EQ(place.height(), px(row.height));
    }

    // A parked label is out of view by position, not by being hidden, so its visibility says
    // nothing here.
    if (row.idleLeft < 0) {
        EXPECT_EQ(widget->isVisible(), !row.hiddenAtStart);
    }
    if (row.kind != Kind::Shape)
        checkFont(widget, row.font, what);

    const QPalette palette = widget->palette();
    // Each widget class may paint with a different palette role, so the role is asked of the
    // widget. Rows without a colour are not checked.
    if (row.fore) {
        EXPECT_EQ(palette.color(widget->foregroundRole()), colourOf(*row.fore)) << "fore colour";
    }
    if (row.back) {
        // Must be tested before any conversion: colourOf drops the top byte and would turn this
        // marker into plain white.
        if (*row.back == kTransparent) {
            EXPECT_FALSE(widget->autoFillBackground()) << "transparent background";
        } else {
            EXPECT_TRUE(widget->autoFillBackground()) << "opaque background";
            EXPECT_EQ(palette.color(widget->backgroundRole()), colourOf(*row.back)) << "back colour";
        }
    }

    // Nothing is cut off by the edge of the window or of the frame, except a
    // wait label parked out of view and the help windows' band.
    if (row.idleLeft < 0 && row.kind != Kind::Shape) {
        const QWidget* holder = widget->parentWidget();
        const QRect inHolder = row.frame ? widget->geometry()
                                         : QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
        // The holder's rectangle starts at its own origin, so it has to be paired with coordinates
        // relative to the same holder.
        const QRect holderRect = row.frame ? holder->rect() : window->rect();
        EXPECT_TRUE(holderRect.contains(inHolder)) << row.name << " is cut off";
    }
}

} // namespace

// Rounds to the nearest pixel: 120 twips are 8 pixels, 300 are 20.
int px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// An outer height of 3300 twips gives (3300 - 300) / 15 = 200 pixels. With clientTop 20 and the
// lowest control ending at 180, the controls need 20 + 180 + 8 = 208, so 208 wins.
int expectedClientHeight(const WindowRow& window, const std::vector<ControlRow>& controls, int clientTop)
{
    int lowest = 0;
    // Tops of framed controls count from their frame, so they cannot be compared here. Top and
    // height are rounded separately, as checkControl expects of the widgets.
    for (const ControlRow& row : controls)
        if (!row.frame && row.kind != Kind::Shape)
            lowest = std::max(lowest, px(row.top) + px(row.height));
    const int given = px(window.clientSize ? window.height : window.height - 300);
    return std::max(given, clientTop + lowest + px(120));
}

// Checks two things that can differ: the font the widget asks for, and the one Qt resolves it to.
// Both families must be among the substitutes registered for the original name, so with none
// registered the check fails.
void checkFont(const QWidget* widget, const FontRow& font, const QString& what)
{
    SCOPED_TRACE(what.toStdString());
    const QFont set = widget->font();
    // The control asks for an installed stand-in of the original family,
    // named as the font database names it ("URW Bookman [UKWN]" where two
    // foundries offer one family).
    const QStringList standIns = QFont::substitutes(QString::fromLatin1(font.family));
    EXPECT_TRUE(standIns.contains(set.family().section(QStringLiteral(" ["), 0, 0), Qt::CaseInsensitive))
        << font.family << " is asked for as " << set.family().toStdString();
    // At 96 DPI the table's 8.25, 9.75 and 20.25 points come to exactly 11, 13 and 27 pixels.
    EXPECT_DOUBLE_EQ(set.pointSizeF(), font.points);
    EXPECT_EQ(set.weight(), font.weight);
    // In device-independent pixels at 96 DPI, whatever the scale of the screen.
    EXPECT_EQ(QFontInfo(set).pixelSize(), std::lround(font.points * 96 / 72)) << "pixel size";
    // The font drawn.
    const QString shown = QFontInfo(set).family();
    EXPECT_TRUE(QFontDatabase::families().contains(shown)) << shown.toStdString() << " is not installed";
    const QString family = shown.section(QStringLiteral(" ["), 0, 0);
    EXPECT_TRUE(standIns.contains(family, Qt::CaseInsensitive))
        << font.family << " is drawn in " << shown.toStdString() << ", which is none of its substitutes";
}

void checkWindow(QWidget* window, const WindowRow& row, const std::vector<ControlRow>& controls, int clientTop)
{
    SCOPED_TRACE(row.name);
    // Stops here for a hidden window, since isVisible is false for its children too and the rows
    // would fail for the wrong reason.
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->objectName(), QString::fromLatin1(row.name));
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(row.caption));

    EXPECT_EQ(window->width(), px(row.width));
    // The width is taken as given even for an outer size; only the height allows for a title bar
    // and for low controls.
    EXPECT_EQ(window->height(), expectedClientHeight(row, controls, clientTop));
    // A negative left marks a window without a fixed place. Qt sets WA_Moved once a widget is
    // moved, so its absence shows that no position was asked for.
    if (row.left >= 0) {
        EXPECT_EQ(window->pos(), QPoint(px(row.left), px(row.top)));
    } else {
        EXPECT_FALSE(window->testAttribute(Qt::WA_Moved)) << "the window system places it";
    }

    EXPECT_TRUE(window->autoFillBackground());
    EXPECT_EQ(window->palette().color(QPalette::Window), colourOf(row.back)) << "back colour";

    // No control box: a title bar without system menu or buttons.
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    for (Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint})
        EXPECT_FALSE(flags.testFlag(button)) << "title bar button " << std::hex << int(button);

    // The window holds these controls and no other.
    QStringList defined;
    for (const ControlRow& control : controls)
        if (!control.frame)
            defined << QString::fromLatin1(control.name);
    QStringList live = controlNames(window);
    // Children come in creation order and rows in table order, so both are sorted. Comparing whole
    // lists catches missing, extra and doubled names.
    defined.sort();
    live.sort();
    EXPECT_EQ(live, defined);

    for (const ControlRow& control : controls)
        checkControl(window, control, clientTop);
}

} // namespace ombrix::test

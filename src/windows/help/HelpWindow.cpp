#include "windows/help/HelpWindow.h"

#include "windows/common/ActivationAndCommandGates.h"
#include "windows/help/AccessibleHelpWindow.h"
#include "windows/help/HelpTextAccessible.h"
#include "windows/common/FormControls.h"
#include "windows/help/HelpTexts.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace ombrix {

HelpWindow::HelpWindow(const HelpDefinition& definition, QWidget* parent)
    : ProgramWindow(parent), m_text(definition.lines())
{
    AccessibleHelpWindow::install();
    setObjectName(definition.objectName);
    setWindowTitle(definition.caption.text());
    m_textHolder = new QObject(this);
    m_textHolder->setObjectName(QString::fromLatin1(HelpTextAccessible::kHolderName));
    setBackColour(this, Colours::White);
    setClientGeometryTwips(definition.left, definition.top, definition.clientWidth, definition.clientHeight);

    makeShape(this, QStringLiteral("Shape1"), definition.shapeLeft, definition.shapeTop, definition.shapeWidth,
              definition.shapeHeight, Colours::Cyan);
    m_cancel = makeButton(this, QStringLiteral("cmdCancel"), tr("&Cancel"), definition.cancelLeft,
                          definition.cancelTop, definition.cancelWidth, definition.cancelHeight);
    setEscapeButton(m_cancel);
    m_cancel->setFont(formFont(Fonts::System, 9.75, true));
    connectCommand(m_cancel, &QPushButton::clicked, this, &HelpWindow::cancel);
}

void HelpWindow::activate() { setDrawn(m_drawn + m_text); }

void HelpWindow::cancel()
{
    setDrawn({});
    hide();
}

void HelpWindow::setDrawn(const QStringList& lines)
{
    const QString before = HelpTextAccessible::textOf(m_drawn);
    m_drawn = lines;
    update();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(QAccessible::queryAccessibleInterface(m_textHolder), 0, before,
                                           HelpTextAccessible::textOf(m_drawn));
        QAccessible::updateAccessibility(&changed);
    }
}

QRect HelpWindow::drawnArea() const
{
    return QRect(0, 0, width(), static_cast<int>(m_drawn.size()) * QFontMetrics(textFont()).height());
}

QRect HelpWindow::drawnCharacterRect(int line, int column) const
{
    const QFontMetrics metrics(textFont());
    const QString& text = m_drawn.at(line);
    const int left = metrics.horizontalAdvance(text.left(column));
    const int width = column < text.size() ? metrics.horizontalAdvance(text.mid(column, 1)) : 1;
    return QRect(left, line * metrics.height(), width, metrics.height());
}

QPoint HelpWindow::drawnCharacterAt(const QPoint& point) const
{
    const QFontMetrics metrics(textFont());
    const int line = point.y() < 0 ? -1 : point.y() / metrics.height();
    if (line < 0 || line >= m_drawn.size() || point.x() < 0)
        return {-1, -1};
    const QString& text = m_drawn.at(line);
    for (int column = 0; column < text.size(); ++column)
        if (point.x() < metrics.horizontalAdvance(text.left(column + 1)))
            return {column, line};
    return {-1, -1};
}

QFont HelpWindow::textFont() const
{
    // The stand-in for the original font is wider than it was: where a line
    // would run past the right edge, the letters are narrowed just enough.
    QFont narrowed = font();
    const QFontMetrics metrics(narrowed);
    int widest = 0;
    for (const QString& line : m_text)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    if (widest > width())
        narrowed.setStretch(width() * QFont::Unstretched / widest);
    return narrowed;
}

void HelpWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setFont(textFont());
    // Each line one line height below the one before (drawnCharacterRect).
    const QFontMetrics metrics(painter.font());
    int baseline = metrics.ascent();
    for (const QString& line : m_drawn) {
        painter.drawText(0, baseline, line);
        baseline += metrics.height();
    }
}

} // namespace ombrix

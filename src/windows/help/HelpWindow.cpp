#include "windows/help/HelpWindow.h"

#include "windows/common/Commands.h"
#include "windows/common/FormKit.h"
#include "windows/help/HelpTexts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace ombrix {

HelpWindow::HelpWindow(const HelpDefinition& definition, QWidget* parent)
    : ProgramWindow(parent), m_text(definition.lines)
{
    setObjectName(definition.objectName);
    setWindowTitle(definition.caption);
    setBackColour(this, Colours::White);
    setClientGeometryTwips(definition.left, definition.top, definition.clientWidth, definition.clientHeight);

    makeShape(this, QStringLiteral("Shape1"), definition.shapeLeft, definition.shapeTop, definition.shapeWidth,
              definition.shapeHeight, Colours::Cyan);
    m_cancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), definition.cancelLeft,
                          definition.cancelTop, definition.cancelWidth, definition.cancelHeight);
    m_cancel->setFont(vbFont(Fonts::System, 9.75, true));
    connectCommand(m_cancel, &QPushButton::clicked, this, &HelpWindow::cancel);
}

void HelpWindow::activate()
{
    m_drawn += m_text;
    update();
}

void HelpWindow::cancel()
{
    m_drawn.clear();
    update();
    hide();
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
    const QFontMetrics metrics(painter.font());
    int baseline = metrics.ascent();
    for (const QString& line : m_drawn) {
        painter.drawText(0, baseline, line);
        baseline += metrics.height();
    }
}

} // namespace ombrix

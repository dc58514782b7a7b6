/*
 * Measures, reports and paints a label's caption through one layout pass, layOut, so the height,
 * the list of lines and the drawn text all come from the same line breaks.
 */
#include "windows/movenew/QuestionLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace ombrix {

qreal QuestionLabel::layOut(QPainter* painter, QStringList* lines) const
{
    const QRect area = contentsRect();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const qreal blankLine = QFontMetricsF(font()).height();
    qreal y = 0;
    for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty()) {
            // An empty paragraph never reaches QTextLayout, so it takes one font height here:
            // "a\n\nb" gives three lines, the middle one empty.
            y += blankLine;
            if (lines)
                lines->append(QString());
            continue;
        }
        QTextLayout layout(paragraph, font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            line.setPosition(QPointF(0, y));
            y += line.height();
            if (lines)
                lines->append(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
        if (painter)
            layout.draw(painter, area.topLeft());
    }
    return y;
}

int QuestionLabel::captionHeight() const
{
    // The layout height is rounded up so that no fraction is cut off, then the space outside the
    // contents is added: 31.2 with a height of 40 and contents of 36 gives 32 + 4 = 36.
    return static_cast<int>(std::ceil(layOut(nullptr, nullptr))) + height() - contentsRect().height();
}

QStringList QuestionLabel::captionLines() const
{
    QStringList lines;
    layOut(nullptr, &lines);
    return lines;
}

void QuestionLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layOut(&painter, nullptr);
}

} // namespace ombrix

/*
 * Measures and paints the caption with the same flags and contents width, so the height reported
 * matches the text drawn; the two calls must change together.
 */
#include "movenew/QuestionLabel.h"

#include <QPainter>
#include <QStyle>

namespace ombrix {

int QuestionLabel::captionHeight() const
{
    const QRect area = contentsRect();
    return fontMetrics().boundingRect(0, 0, area.width(), 1 << 20, kTextFlags, text()).height()
        + height() - area.height();
}

void QuestionLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), kTextFlags, palette(), isEnabled(), text(), foregroundRole());
}

} // namespace ombrix

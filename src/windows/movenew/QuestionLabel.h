#pragma once

#include <QLabel>
#include <QStringList>

class QPainter;

namespace ombrix {

// The dialog's question: a label whose caption wraps at word boundaries and,
// only where one word is longer than a line (a long file name), within the
// word, so that no part of the caption runs past the label's right edge.
class QuestionLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The height the caption takes at the label's width.
    int captionHeight() const;
    // The caption's lines as drawn, blank lines included.
    QStringList captionLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the caption out in the label's contents; draws it when painter is
    // given. Returns the height taken.
    qreal layOut(QPainter* painter, QStringList* lines) const;
};

} // namespace ombrix

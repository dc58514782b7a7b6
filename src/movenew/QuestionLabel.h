#pragma once

#include <QLabel>

namespace ombrix {

// The dialog's question: a label whose caption wraps at word boundaries and,
// where one word is longer than a line (a long file name), within the word, so
// that no part of the caption runs past the label's right edge.
class QuestionLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    static constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere;

    // The height the caption takes at the label's width.
    int captionHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ombrix

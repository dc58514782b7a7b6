#pragma once

#include "windows/common/ProgramWindow.h"

#include <QStringList>

class QPushButton;

namespace ombrix {

struct HelpDefinition;

// A help window: white, a cyan band across its foot behind Cancel, and its
// text drawn line by line onto the window each time it is activated, below
// what was drawn before. Cancel wipes the drawing and hides the window.
class HelpWindow : public ProgramWindow {
    Q_OBJECT
public:
    explicit HelpWindow(const HelpDefinition& definition, QWidget* parent = nullptr);

    // The lines drawn so far, top to bottom.
    QStringList drawnLines() const { return m_drawn; }

    // Where the drawing stands, in the window's coordinates, for screen
    // readers: the area of the lines drawn, the box of one character (a
    // column past a line's end: just after it), and the line and column of
    // the character at a point (x column, y line; -1, -1 where none is).
    QRect drawnArea() const;
    QRect drawnCharacterRect(int line, int column) const;
    QPoint drawnCharacterAt(const QPoint& point) const;
    // The object that stands for the drawing in the accessibility tree.
    QObject* textHolder() const { return m_textHolder; }

protected:
    void activate() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void cancel();
    void setDrawn(const QStringList& lines);
    QFont textFont() const;

    QStringList m_text;
    QStringList m_drawn;
    QPushButton* m_cancel = nullptr;
    QObject* m_textHolder = nullptr;
};

} // namespace ombrix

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

protected:
    void activate() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void cancel();
    QFont textFont() const;

    QStringList m_text;
    QStringList m_drawn;
    QPushButton* m_cancel = nullptr;
};

} // namespace ombrix

#pragma once

#include "common/ProgramWindow.h"

namespace ombrix {

class Navigator;

// Placeholder until the tool's window is built: a caption and Cancel.
class MoveNewWindow : public ProgramWindow {
    Q_OBJECT
public:
    explicit MoveNewWindow(Navigator& navigator, QWidget* parent = nullptr);

private:
    Navigator& m_navigator;
};

} // namespace ombrix

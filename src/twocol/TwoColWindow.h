#pragma once

#include "common/ProgramWindow.h"

namespace ombrix {

class Navigator;

// Placeholder until the tool's window is built: a caption and Cancel.
class TwoColWindow : public ProgramWindow {
    Q_OBJECT
public:
    explicit TwoColWindow(Navigator& navigator, QWidget* parent = nullptr);

private:
    Navigator& m_navigator;
};

} // namespace ombrix

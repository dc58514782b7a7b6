#pragma once

#include "common/ProgramWindow.h"

namespace ombrix {

class Navigator;

// Placeholder until the tool's window is built: a caption and Cancel.
class MixWindow : public ProgramWindow {
    Q_OBJECT
public:
    explicit MixWindow(Navigator& navigator, QWidget* parent = nullptr);

private:
    Navigator& m_navigator;
};

} // namespace ombrix

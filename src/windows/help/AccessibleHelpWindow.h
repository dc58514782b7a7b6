#pragma once

#include "windows/common/AccessibleWindow.h"

namespace ombrix {

class HelpWindow;

// A help window as screen readers are shown it: its text first, as drawn,
// then its controls.
class AccessibleHelpWindow : public AccessibleWindow {
public:
    explicit AccessibleHelpWindow(HelpWindow* window);

    // Makes screen readers ask for help windows and their text here.
    static void install();

protected:
    QList<QAccessibleInterface*> childrenInView() const override;
};

} // namespace ombrix

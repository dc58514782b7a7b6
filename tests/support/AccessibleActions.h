#pragma once

class QWidget;

namespace ombrix::test {

// Presses a button as a screen reader does, through its accessible Press
// action, and waits until the press has clicked the button.
void pressThroughAccessibility(QWidget* button);

} // namespace ombrix::test

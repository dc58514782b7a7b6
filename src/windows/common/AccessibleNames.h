#pragma once

class QLabel;
class QWidget;

namespace ombrix {

// Names a text box or list for screen readers after the label that stands for it.
void nameAfterLabel(QWidget* widget, QLabel* label);

} // namespace ombrix

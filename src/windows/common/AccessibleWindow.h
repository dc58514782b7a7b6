#pragma once

#include <QAccessibleWidget>

namespace ombrix {

// What a screen reader is told of a window of the program: a window (a
// frame over AT-SPI), or a dialog while it is modal, where a plain widget
// would be a mere filler; and of its controls only those in view: a control
// moved out of the window (a wait label while no run goes on) is no part of
// what the user can reach.
class AccessibleWindow : public QAccessibleWidget {
public:
    explicit AccessibleWindow(QWidget* window);

    QAccessible::Role role() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // True when child, a control of window, lies wholly outside it.
    static bool outOfView(const QWidget* window, const QWidget* child);
    // Makes screen readers ask for windows of the program here; once is enough.
    static void install();

protected:
    // What the window shows a screen reader: its controls in view; a window
    // that draws something no control holds adds it here.
    virtual QList<QAccessibleInterface*> childrenInView() const;
};

} // namespace ombrix

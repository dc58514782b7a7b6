#pragma once

#include <QAccessibleInterface>
#include <QPointer>

namespace ombrix {

class HelpWindow;

// The text a help window has drawn, for screen readers: a read-only,
// multi-line text object, one line of text for each line drawn, in the order
// drawn, whose characters stand where they are drawn (so that a screen
// reader's review of the screen finds them). The drawing holds no control of
// its own; this object stands for it, with the window's text holder as its
// object.
class HelpTextAccessible : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    HelpTextAccessible(QObject* holder, HelpWindow* window);

    // The holder of a help window's text: a plain object, made by the window.
    static constexpr const char* kHolderName = "helpText";

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // The text as a screen reader reads it: the lines drawn, one a line.
    static QString textOf(const QStringList& lines);

private:
    QString wholeText() const;

    QPointer<QObject> m_holder;
    QPointer<HelpWindow> m_window;
};

} // namespace ombrix

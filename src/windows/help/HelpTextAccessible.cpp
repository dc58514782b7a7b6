#include "windows/help/HelpTextAccessible.h"

#include "windows/help/HelpWindow.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QWidget>

namespace ombrix {

namespace {

// The line and column of a character offset in lines joined by line feeds;
// the line feed after a line counts as its last column.
std::pair<int, int> lineAndColumn(const QStringList& lines, int offset)
{
    for (int line = 0; line < lines.size(); ++line) {
        const int length = static_cast<int>(lines[line].size());
        if (offset <= length)
            return {line, offset};
        offset -= length + 1;
    }
    return {-1, -1};
}

int offsetOf(const QStringList& lines, int line, int column)
{
    int offset = 0;
    for (int i = 0; i < line; ++i)
        offset += static_cast<int>(lines[i].size()) + 1;
    return offset + column;
}

} // namespace

HelpTextAccessible::HelpTextAccessible(QObject* holder, HelpWindow* window) : m_holder(holder), m_window(window) {}

QString HelpTextAccessible::textOf(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

QString HelpTextAccessible::wholeText() const { return m_window ? textOf(m_window->drawnLines()) : QString(); }

bool HelpTextAccessible::isValid() const { return m_holder && m_window; }

QObject* HelpTextAccessible::object() const { return m_holder; }

QWindow* HelpTextAccessible::window() const { return m_window ? m_window->windowHandle() : nullptr; }

QAccessibleInterface* HelpTextAccessible::childAt(int, int) const { return nullptr; }

QAccessibleInterface* HelpTextAccessible::parent() const
{
    return m_window ? QAccessible::queryAccessibleInterface(m_window) : nullptr;
}

QAccessibleInterface* HelpTextAccessible::child(int) const { return nullptr; }

int HelpTextAccessible::childCount() const { return 0; }

int HelpTextAccessible::indexOfChild(const QAccessibleInterface*) const { return -1; }

QString HelpTextAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return QCoreApplication::translate("ombrix::HelpTextAccessible", "Help text");
    case QAccessible::Value:
        return wholeText();
    default:
        return {};
    }
}

void HelpTextAccessible::setText(QAccessible::Text, const QString&) {}

QRect HelpTextAccessible::rect() const
{
    if (!m_window)
        return {};
    // The area of the window the lines are drawn on.
    const QRect drawn = m_window->drawnArea();
    return QRect(m_window->mapToGlobal(drawn.topLeft()), drawn.size());
}

QAccessible::Role HelpTextAccessible::role() const { return QAccessible::EditableText; }

QAccessible::State HelpTextAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    state.invisible = !m_window || !m_window->isVisible();
    return state;
}

void* HelpTextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
}

void HelpTextAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int HelpTextAccessible::selectionCount() const { return 0; }

void HelpTextAccessible::addSelection(int, int) {}

void HelpTextAccessible::removeSelection(int) {}

void HelpTextAccessible::setSelection(int, int, int) {}

int HelpTextAccessible::cursorPosition() const { return 0; }

void HelpTextAccessible::setCursorPosition(int) {}

QString HelpTextAccessible::text(int startOffset, int endOffset) const
{
    const QString whole = wholeText();
    if (startOffset < 0 || endOffset < startOffset)
        return {};
    return whole.mid(startOffset, endOffset - startOffset);
}

int HelpTextAccessible::characterCount() const { return static_cast<int>(wholeText().size()); }

QRect HelpTextAccessible::characterRect(int offset) const
{
    if (!m_window)
        return {};
    const auto [line, column] = lineAndColumn(m_window->drawnLines(), offset);
    if (line < 0)
        return {};
    const QRect drawn = m_window->drawnCharacterRect(line, column);
    return QRect(m_window->mapToGlobal(drawn.topLeft()), drawn.size());
}

int HelpTextAccessible::offsetAtPoint(const QPoint& point) const
{
    if (!m_window)
        return -1;
    const QPoint at = m_window->drawnCharacterAt(m_window->mapFromGlobal(point));
    return at.y() < 0 ? -1 : offsetOf(m_window->drawnLines(), at.y(), at.x());
}

void HelpTextAccessible::scrollToSubstring(int, int) {}

QString HelpTextAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace ombrix

/*
 * Answers a modal dialog from within the event loop that the waiting test is blocked in. An event
 * filter on the application arms the object when the dialog is shown; a 5 ms timer then finds the
 * visible dialog, notes what it offers and runs the next queued action. The application object
 * must exist before this one is made and outlive it.
 */
#include "support/DialogAnswerer.h"

#include "windows/movenew/ChooseNameWindow.h"
#include "support/WindowSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace ombrix::test {

namespace {

ChooseNameWindow* findDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<ChooseNameWindow*>(widget))
            return dialog;
    }
    return nullptr;
}

} // namespace

DialogAnswerer::DialogAnswerer(std::deque<Action> actions) : m_actions(std::move(actions))
{
    QApplication::instance()->installEventFilter(this);
    connect(&m_timer, &QTimer::timeout, this, &DialogAnswerer::poll);
    m_timer.start(5);
}

DialogAnswerer::~DialogAnswerer()
{
    m_timer.stop();
    QApplication::instance()->removeEventFilter(this);
}

bool DialogAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the event before the dialog does, so the list may not be filled yet. It
    // therefore only arms, and leaves the answer to a later poll.
    if (event->type() == QEvent::Show && qobject_cast<ChooseNameWindow*>(watched))
        m_armed = true;
    return false;
}

DialogAnswerer::Action DialogAnswerer::pick(const std::string& entry)
{
    return [entry](ChooseNameWindow& dialog) {
        auto* list = child<QListWidget>(&dialog, "lstChoice");
        const QList<QListWidgetItem*> items = list->findItems(QString::fromStdString(entry), Qt::MatchExactly);
        // A failed assertion leaves only this lambda, without a click. The dialog then stays up,
        // and poll reports and hides it when the action came from the queue.
        ASSERT_EQ(items.size(), 1) << "entry " << entry;
        list->setCurrentItem(items.first());
        child<QPushButton>(&dialog, "cmdOK")->click();
    };
}

void DialogAnswerer::poll()
{
    ChooseNameWindow* dialog = findDialog();
    // Showing the dialog has filled it.
    if (!m_armed || !dialog || !dialog->isVisible())
        return;
    // Cleared before the action runs, so a timer tick during it cannot answer the same showing
    // twice, while a new showing can arm again.
    m_armed = false;
    auto* list = child<QListWidget>(dialog, "lstChoice");
    std::vector<std::string> entries;
    for (int i = 0; i < list->count(); ++i)
        entries.push_back(list->item(i)->text().toStdString());
    offered.push_back(entries);
    questions.push_back(child<QLabel>(dialog, "lblInfo")->text().toStdString());
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    selected.push_back(chosen.isEmpty() ? std::string() : chosen.first()->text().toStdString());
    // With no action left, the last entry is picked so that the dialog closes and the test can go
    // on.
    if (m_actions.empty()) {
        ADD_FAILURE() << "the dialog came up once more than expected";
        pick(entries.empty() ? std::string() : entries.back())(*dialog);
        return;
    }
    Action action = std::move(m_actions.front());
    m_actions.pop_front();
    action(*dialog);
    if (dialog->isVisible()) {
        // Never leave a test waiting in the dialog.
        ADD_FAILURE() << "the dialog is still up after its answer";
        dialog->hide();
    }
}

} // namespace ombrix::test

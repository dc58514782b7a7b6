/*
 * Checks that while a command runs, a button press starts no second one, whether it comes as a
 * direct click, a queued click or a press through accessibility. The tests start a run with ok,
 * and the run then calls the window's wait function, in which further presses are tried. The
 * counters runs and otherRuns show afterwards which presses got through. A modal window opened by
 * a run is the exception: it takes commands while the window behind it does not.
 */
#include "windows/common/CommandGate.h"
#include "windows/common/Messages.h"
#include "windows/common/ProgramWindow.h"
#include "support/AccessibleActions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace ombrix;
using namespace ombrix::test;

namespace {

// A window whose OK runs a command that waits in a message box or an event
// loop, as a run does, and counts how often it started.
class CommandWindow : public ProgramWindow {
public:
    CommandWindow()
    {
        ok = new QPushButton(QStringLiteral("O&K"), this);
        other = new QPushButton(QStringLiteral("&Other"), this);
        // Without a layout both buttons would lie at 0,0, one on top of the other.
        other->move(0, 40);
        connectCommand(ok, &QPushButton::clicked, this, &CommandWindow::run);
        connectCommand(other, &QPushButton::clicked, this, [this] { ++otherRuns; });
    }

    // Called inside run, so whatever a test puts here happens while the command is still under
    // way; when empty, the command ends at once.
    std::function<void()> wait;
    QPushButton* ok = nullptr;
    QPushButton* other = nullptr;
    int runs = 0;
    int otherRuns = 0;

private:
    void run()
    {
        // Counted before the wait, so a second start from within wait would show as 2.
        ++runs;
        if (wait)
            wait();
    }
};

// While the real message box is up, during runs: action runs once, then the
// box is accepted.
class WhileABoxIsUp {
public:
    // The object must exist before the click that opens the box, because the click returns only
    // once the box is closed.
    explicit WhileABoxIsUp(std::function<void()> action) : m_action(std::move(action))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || m_busy)
                return;
            // The action may turn the event loop itself, as qWait does, and the timer then fires
            // again inside it; the flag keeps that inner tick from accepting the box too early.
            m_busy = true;
            // Emptied before it is called, so a later box is only accepted and the action does not
            // run twice.
            if (m_action)
                std::exchange(m_action, nullptr)();
            box->accept();
            m_busy = false;
        });
        m_poll.start(10);
    }

private:
    std::function<void()> m_action;
    QTimer m_poll;
    bool m_busy = false;
};

} // namespace

TEST(CommandGate, NoButtonRunsWhileAMessageBoxOfARunIsUp)
{
    CommandWindow window;
    window.show();
    window.wait = [] { Messages::show("Your output file is:  C:\\Names.txt"); };
    WhileABoxIsUp during([&] {
        pressThroughAccessibility(window.ok);
        pressThroughAccessibility(window.other);
        // A queued click is delivered only by an event loop, so the wait of 20 ms lets it arrive
        // while the box is still up.
        QMetaObject::invokeMethod(window.ok, &QAbstractButton::click, Qt::QueuedConnection);
        QTest::qWait(20);
    });
    window.ok->click();
    EXPECT_EQ(window.runs, 1);
    EXPECT_EQ(window.otherRuns, 0);

    // Afterwards the buttons work again, through the accessibility bridge too.
    window.wait = nullptr;
    pressThroughAccessibility(window.ok);
    pressThroughAccessibility(window.other);
    EXPECT_EQ(window.runs, 2);
    EXPECT_EQ(window.otherRuns, 1);
}

TEST(CommandGate, NoCommandRunsInsideARunThatWaits)
{
    CommandWindow window;
    CommandWindow another;
    window.show();
    another.show();
    window.wait = [&] {
        QMetaObject::invokeMethod(window.ok, &QAbstractButton::click, Qt::QueuedConnection);
        QMetaObject::invokeMethod(another.ok, &QAbstractButton::click, Qt::QueuedConnection);
        pressThroughAccessibility(window.other);
    };
    window.ok->click();
    EXPECT_EQ(window.runs, 1);
    EXPECT_EQ(window.otherRuns, 0);
    EXPECT_EQ(another.runs, 0);
}

TEST(CommandGate, AModalWindowOfARunTakesCommandsAndOnlyIt)
{
    CommandWindow window;
    CommandWindow dialog;
    window.show();
    window.wait = [&] {
        const CommandGate::ModalScope modal(&dialog);
        dialog.show();
        // dialog.wait is still empty here, so this first command of the dialog ends at once and
        // leaves the gate free for the second.
        dialog.ok->click();
        window.other->click();
        dialog.wait = [&] {
            // The dialog's own command, once it runs, is the only one again.
            dialog.other->click();
            window.other->click();
        };
        dialog.ok->click();
    };
    window.ok->click();
    // Both clicks on the dialog's ok ran, while its other button was pressed only inside the
    // second run and so stayed at 0.
    EXPECT_EQ(dialog.runs, 2);
    EXPECT_EQ(dialog.otherRuns, 0);
    EXPECT_EQ(window.otherRuns, 0);
    EXPECT_EQ(window.runs, 1);
    // The modal scope ended with the run, so the window takes commands again.
    window.other->click();
    EXPECT_EQ(window.otherRuns, 1);
}

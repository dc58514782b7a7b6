/*
 * Checks the two decisions of ActivationAndCommandGates: whether a command may start while another
 * run or a box is waiting, and whether a window's activation should run its Activate. The command
 * tests click real buttons from inside a waiting command and read counters to see what got
 * through. The activation test leaves real window events out and feeds a table of steps straight
 * to the gate. Its functions are called without an object, so what they remember is shared by the
 * windows, and a scope left open would affect the checks that follow.
 */
#include "windows/common/ActivationAndCommandGates.h"
#include "windows/common/Messages.h"
#include "windows/common/ProgramWindow.h"
#include "support/AccessibleActions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>
#include <string>
#include <vector>

using namespace ombrix;
using namespace ombrix::test;

namespace {

// A window whose OK runs a command that waits in a message box or an event
// loop, as a run does, and counts how often it started.
class CommandWindow : public ProgramWindow {
public:
    // Both buttons are connected through connectCommand, not a plain connect, because that is the
    // path under test.
    CommandWindow()
    {
        ok = new QPushButton(QStringLiteral("O&K"), this);
        other = new QPushButton(QStringLiteral("&Other"), this);
        other->move(0, 40);
        connectCommand(ok, &QPushButton::clicked, this, &CommandWindow::run);
        connectCommand(other, &QPushButton::clicked, this, [this] { ++otherRuns; });
    }

    // Called inside run() when set, so whatever it does happens while the command is still
    // running. When it is empty, run() returns at once.
    std::function<void()> wait;
    QPushButton* ok = nullptr;
    QPushButton* other = nullptr;
    int runs = 0;
    int otherRuns = 0;

private:
    void run()
    {
        // Counted before the wait, so a second start from inside the first would show up in the
        // number.
        ++runs;
        if (wait)
            wait();
    }
};

// While the real message box is up, during runs: action runs once, then the
// box is accepted.
class WhileABoxIsUp {
public:
    // The timer fires in the event loop of the box itself, which is how code gets to run while the
    // call that shows the box is blocked. It goes on polling for the life of this object, so a
    // later box is accepted too, but without the action.
    explicit WhileABoxIsUp(std::function<void()> action) : m_action(std::move(action))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The action may run an event loop longer than the 10 ms interval, as qWait(20) does.
            // Without m_busy the nested timeout would find m_action empty and accept the box while
            // the action is still at work.
            if (!box || m_busy)
                return;
            m_busy = true;
            // The member is emptied before the call, so the action cannot be run a second time.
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

// Tries the buttons in three ways under the box: through accessibility, on both buttons, and by a
// queued click.
TEST(CommandGate, NoButtonRunsWhileAMessageBoxOfARunIsUp)
{
    CommandWindow window;
    window.show();
    window.wait = [] { Messages::show("Your output file is:  C:\\Names.txt"); };
    WhileABoxIsUp during([&] {
        pressThroughAccessibility(window.ok);
        pressThroughAccessibility(window.other);
        QMetaObject::invokeMethod(window.ok, &QAbstractButton::click, Qt::QueuedConnection);
        // The queued click needs a turn of the event loop; waiting here has it delivered while the
        // box is still up.
        QTest::qWait(20);
    });
    // Returns only once the box has been accepted, so the counters below cover everything tried in
    // between.
    window.ok->click();
    EXPECT_EQ(window.runs, 1);
    EXPECT_EQ(window.otherRuns, 0);

    // Afterwards the buttons work again, through the accessibility bridge too.
    window.wait = nullptr;
    pressThroughAccessibility(window.ok);
    pressThroughAccessibility(window.other);
    // One run from the click and one from the press just made; the attempts under the box added
    // nothing.
    EXPECT_EQ(window.runs, 2);
    EXPECT_EQ(window.otherRuns, 1);
}

// No box is up here: the running command alone is what must hold the others back.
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

// The run opens a modal scope for the dialog, which moves the right to start commands from the
// window to the dialog until the scope ends.
TEST(CommandGate, AModalWindowOfARunTakesCommandsAndOnlyIt)
{
    CommandWindow window;
    CommandWindow dialog;
    window.show();
    window.wait = [&] {
        // Lives to the end of this lambda, so every click in it is judged with the dialog as the
        // modal window.
        const ActivationAndCommandGates::ModalScope modal(&dialog);
        dialog.show();
        dialog.ok->click();
        window.other->click();
        // Set only after the first click, which therefore returned at once. The second click
        // enters this wait and tries both other buttons from inside the dialog's command.
        dialog.wait = [&] {
            // The dialog's own command, once it runs, is the only one again.
            dialog.other->click();
            window.other->click();
        };
        dialog.ok->click();
    };
    window.ok->click();
    // The dialog's two OK clicks both ran, one after the other; the three clicks on the other
    // buttons were refused.
    EXPECT_EQ(dialog.runs, 2);
    EXPECT_EQ(dialog.otherRuns, 0);
    EXPECT_EQ(window.otherRuns, 0);
    EXPECT_EQ(window.runs, 1);
    // The run and its modal scope are over, so the same button that was refused twice now works.
    window.other->click();
    EXPECT_EQ(window.otherRuns, 1);
}

namespace {

// What a window tells the activation gate, as ProgramWindow tells it.
enum class Event { Shown, Hidden, Activated, Deactivated, LeftForAnotherApplication, BoxUp, BoxClosed };

// One call to the gate; the table below is made of such steps, played in order.
struct Step {
    Event event;
    // 'A' or 'B'; none for the box.
    char window = 0;
};

struct ActivationCase {
    const char* title;
    std::vector<Step> steps;
    // The windows whose activation ran their Activate, in order.
    std::string ran;
};

} // namespace

// Plays each case against fresh windows and collects the letter of every window whose activation
// was to run Activate.
TEST(ActivationGate, DecidesWhichActivationsRunActivate)
{
    using enum Event;
    // In the case that expects "BA", the first activation of A belongs to its showing and the
    // second to the return from the box, so neither counts. B was never shown, so its activation
    // counts, and so does the change back to A.
    const ActivationCase cases[] = {
        {"the activation after showing runs nothing more", {{Shown, 'A'}, {Activated, 'A'}}, ""},
        {"coming back from another window of the program runs it",
         {{Shown, 'A'}, {Activated, 'A'}, {Shown, 'B'}, {Deactivated, 'A'}, {Activated, 'B'}, {Deactivated, 'B'},
          {Activated, 'A'}},
         "A"},
        {"each of two windows shown before either is activated takes its own",
         {{Shown, 'A'}, {Shown, 'B'}, {Activated, 'A'}, {Deactivated, 'A'}, {Activated, 'B'}}, ""},
        {"a window deactivated before it was activated takes its next activation",
         {{Shown, 'A'}, {Deactivated, 'A'}, {Activated, 'A'}}, "A"},
        {"a window hidden before it was activated takes its next activation",
         {{Shown, 'A'}, {Hidden, 'A'}, {Activated, 'A'}}, "A"},
        {"the return from a box runs nothing, a later return does",
         {{Shown, 'A'}, {Activated, 'A'}, {BoxUp}, {Deactivated, 'A'}, {BoxClosed}, {Activated, 'A'},
          {Deactivated, 'A'}, {Activated, 'B'}, {Deactivated, 'B'}, {Activated, 'A'}},
         "BA"},
        {"a box that takes the activation is no other application",
         {{Shown, 'A'}, {Activated, 'A'}, {BoxUp}, {LeftForAnotherApplication, 'A'}, {BoxClosed}, {Activated, 'A'},
          {Deactivated, 'A'}, {Activated, 'B'}},
         "B"},
        {"another window activated while the box is up ends the wait for the return",
         {{Shown, 'A'}, {Activated, 'A'}, {BoxUp}, {Deactivated, 'A'}, {Activated, 'B'}, {BoxClosed},
          {Deactivated, 'B'}, {Activated, 'A'}},
         "BA"},
        {"a window hidden under a box takes its next activation as the user's",
         {{Shown, 'A'}, {Activated, 'A'}, {BoxUp}, {Deactivated, 'A'}, {BoxClosed}, {Hidden, 'A'},
          {Activated, 'A'}},
         "A"},
        {"the return from another application runs nothing",
         {{Shown, 'A'}, {Activated, 'A'}, {LeftForAnotherApplication, 'A'}, {Activated, 'A'}}, ""},
        {"coming back to another window than the one left is from there too, the next change is not",
         {{Shown, 'A'}, {Shown, 'B'}, {Activated, 'B'}, {Deactivated, 'B'}, {Activated, 'A'},
          {LeftForAnotherApplication, 'A'}, {Activated, 'B'}, {Deactivated, 'B'}, {Activated, 'A'}},
         "A"},
    };
    for (const ActivationCase& c : cases) {
        SCOPED_TRACE(c.title);
        QWidget a;
        QWidget b;
        // Holds the box open across steps: emplace starts the scope and reset ends it, which a
        // scope local to the switch could not do.
        std::optional<ActivationAndCommandGates::BoxScope> box;
        std::string ran;
        for (const Step& step : c.steps) {
            // Box steps carry no letter and end up with b here, but their branches do not use the
            // pointer.
            QWidget* window = step.window == 'A' ? &a : &b;
            switch (step.event) {
            case Shown: ActivationAndCommandGates::windowShown(window); break;
            case Hidden: ActivationAndCommandGates::windowHidden(window); break;
            case Activated:
                if (ActivationAndCommandGates::windowActivated(window))
                    ran += step.window;
                break;
            // The second argument tells whether the activation went to another application (true)
            // or not (false).
            case Deactivated: ActivationAndCommandGates::windowDeactivated(window, false); break;
            case LeftForAnotherApplication: ActivationAndCommandGates::windowDeactivated(window, true); break;
            case BoxUp: box.emplace(); break;
            case BoxClosed: box.reset(); break;
            }
        }
        EXPECT_EQ(ran, c.ran);
        // Nothing carries over to the next window: its first activation is
        // the user's.
        QWidget next;
        // This window was never shown to the gate, so a false here would mean that a wait for a
        // return was still open from the case before.
        EXPECT_TRUE(ActivationAndCommandGates::windowActivated(&next));
    }
}

// A box of the program's own shown over another (the file dialog's, a
// message box's) leaves the other up when it closes.
TEST(CommandGate, NoCommandRunsUntilTheLastBoxCloses)
{
    // The window need not be visible: the gate is asked directly, with no button or click.
    QWidget window;
    EXPECT_TRUE(ActivationAndCommandGates::mayRunCommand(&window));
    {
        const ActivationAndCommandGates::BoxScope outer;
        {
            const ActivationAndCommandGates::BoxScope inner;
        }
        // The inner box has closed but the outer is still up. A plain flag cleared by the inner
        // one would wrongly let the command through here.
        EXPECT_FALSE(ActivationAndCommandGates::mayRunCommand(&window));
    }
    EXPECT_TRUE(ActivationAndCommandGates::mayRunCommand(&window));
}

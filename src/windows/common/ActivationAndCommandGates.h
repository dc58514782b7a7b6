#pragma once

#include <QObject>

#include <functional>
#include <type_traits>

class QWidget;

namespace ombrix {

// The two gates between what reaches a window of the program and its
// handlers, and what they know of the program's windows and boxes.
//
// The activation gate: a window's Activate runs when the window is shown or
// the user comes back to it from another window of the program, but not when
// one of the program's boxes closes over it, nor when the user comes back
// from another application. The window tells the gate of its showing,
// hiding, activation and deactivation; the gate says whether Activate runs.
//
// The command gate: a window's commands (a button's Click, a list's
// DblClick, a menu item) run one at a time, and only while the program takes
// input. The user cannot press a button while a run, a box or the modal
// dialog is up, but a click can still reach it by another way: a screen
// reader's Press action, or an event queued before and delivered inside the
// run's wait. Such a click does nothing.
class ActivationAndCommandGates {
public:
    // Runs command, a command of window, unless the program is busy.
    static void runCommand(const QWidget* window, const std::function<void()>& command);
    // True when a command of window may run now.
    static bool mayRunCommand(const QWidget* window);

    // While it lives, a modal window opened by a running command takes
    // commands, and only it.
    class ModalScope {
    public:
        explicit ModalScope(const QWidget* window);
        ~ModalScope();
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;

    private:
        const QWidget* m_previous;
        int m_previousLevel;
    };

    // While it lives, a box of the program's own is up over the active
    // window (a message box, the file dialog): no command runs, and the
    // window under it takes the return from it as no activation.
    class BoxScope {
    public:
        BoxScope();
        ~BoxScope();
        BoxScope(const BoxScope&) = delete;
        BoxScope& operator=(const BoxScope&) = delete;

    private:
        bool m_before;
    };

    // Showing window (not the window system's own showing of it) runs its
    // Activate; the activation that follows does not run it again.
    static void windowShown(QWidget* window);
    static void windowHidden(QWidget* window);
    // window has lost the activation; toAnotherApplication: no window of the
    // program is active now and window is still shown.
    static void windowDeactivated(QWidget* window, bool toAnotherApplication);
    // window has become the active window; true when that runs its Activate.
    [[nodiscard]] static bool windowActivated(QWidget* window);

    // The window of the program that was active last and is still shown.
    static QWidget* lastActiveWindow();
};

// Connects signal of sender to handler, a command of window: a member
// function of window, or a function without arguments.
template <typename Sender, typename Signal, typename Window, typename Handler>
QMetaObject::Connection connectCommand(Sender* sender, Signal signal, Window* window, Handler handler)
{
    return QObject::connect(sender, signal, window, [window, handler] {
        ActivationAndCommandGates::runCommand(window, [&] {
            if constexpr (std::is_member_function_pointer_v<Handler>)
                (window->*handler)();
            else
                handler();
        });
    });
}

} // namespace ombrix

#pragma once

#include <QObject>

#include <functional>
#include <type_traits>

class QWidget;

namespace ombrix {

// A window's commands (a button's Click, a list's DblClick, a menu item) run
// one at a time, and only while the program takes input. The user cannot
// press a button while a run, a message box or the modal dialog is up, but a
// click can still reach it by another way: a screen reader's Press action,
// or an event queued before and delivered inside the run's wait. Such a
// click does nothing.
class CommandGate {
public:
    // Runs command, a command of window, unless the program is busy.
    static void run(const QWidget* window, const std::function<void()>& command);
    // True when a command of window may run now.
    static bool mayRun(const QWidget* window);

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
};

// Connects signal of sender to handler, a command of window: a member
// function of window, or a function without arguments.
template <typename Sender, typename Signal, typename Window, typename Handler>
QMetaObject::Connection connectCommand(Sender* sender, Signal signal, Window* window, Handler handler)
{
    return QObject::connect(sender, signal, window, [window, handler] {
        CommandGate::run(window, [&] {
            if constexpr (std::is_member_function_pointer_v<Handler>)
                (window->*handler)();
            else
                handler();
        });
    });
}

} // namespace ombrix

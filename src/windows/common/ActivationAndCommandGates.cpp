#include "windows/common/ActivationAndCommandGates.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace ombrix {

namespace {

// Commands running now: one, or two while a run waits in its modal dialog.
int g_running = 0;
// The modal window that takes commands, and how many commands were running
// when it came up.
const QWidget* g_modal = nullptr;
int g_modalLevel = 0;

bool g_boxUp = false;
// Windows whose showing ran Activate and that have not been activated since.
std::vector<QPointer<QWidget>> g_shownNotYetActive;
// The window that was active when a box came up: its next activation is the
// return from the box, not the user's.
QPointer<QWidget> g_underBox;
// The active window lost the activation to another application: the next
// activation is the user's return from there, not from a window of the
// program.
bool g_programLeft = false;
// Windows of the program in the order they were last activated, latest last.
std::vector<QPointer<QWidget>> g_activated;

// Takes window, and any window gone, out of windows; true when window was
// there.
bool takeOut(std::vector<QPointer<QWidget>>& windows, const QWidget* window)
{
    const bool there = std::find(windows.begin(), windows.end(), window) != windows.end();
    std::erase_if(windows, [window](const QPointer<QWidget>& w) { return !w || w == window; });
    return there;
}

} // namespace

bool ActivationAndCommandGates::mayRunCommand(const QWidget* window)
{
    if (g_boxUp)
        return false;
    if (g_modal)
        return window == g_modal && g_running == g_modalLevel;
    return g_running == 0;
}

void ActivationAndCommandGates::runCommand(const QWidget* window, const std::function<void()>& command)
{
    if (!mayRunCommand(window))
        return;
    struct Running {
        Running() { ++g_running; }
        ~Running() { --g_running; }
    } running;
    command();
}

ActivationAndCommandGates::ModalScope::ModalScope(const QWidget* window)
    : m_previous(g_modal), m_previousLevel(g_modalLevel)
{
    g_modal = window;
    g_modalLevel = g_running;
}

ActivationAndCommandGates::ModalScope::~ModalScope()
{
    g_modal = m_previous;
    g_modalLevel = m_previousLevel;
}

ActivationAndCommandGates::BoxScope::BoxScope() : m_before(std::exchange(g_boxUp, true)) {}

ActivationAndCommandGates::BoxScope::~BoxScope() { g_boxUp = m_before; }

void ActivationAndCommandGates::windowShown(QWidget* window)
{
    takeOut(g_shownNotYetActive, window);
    g_shownNotYetActive.emplace_back(window);
}

void ActivationAndCommandGates::windowHidden(QWidget* window)
{
    takeOut(g_shownNotYetActive, window);
    if (g_underBox == window)
        g_underBox = nullptr;
}

void ActivationAndCommandGates::windowDeactivated(QWidget* window, bool toAnotherApplication)
{
    takeOut(g_shownNotYetActive, window);
    if (g_boxUp)
        g_underBox = window;
    else if (toAnotherApplication)
        g_programLeft = true;
}

bool ActivationAndCommandGates::windowActivated(QWidget* window)
{
    takeOut(g_activated, window);
    g_activated.emplace_back(window);
    const bool fromOutside = std::exchange(g_programLeft, false);
    // Showing ran the handler already.
    if (takeOut(g_shownNotYetActive, window))
        return false;
    const bool fromBox = g_underBox == window;
    g_underBox = nullptr;
    return !fromBox && !fromOutside;
}

QWidget* ActivationAndCommandGates::lastActiveWindow()
{
    for (auto it = g_activated.rbegin(); it != g_activated.rend(); ++it)
        if (*it && (*it)->isVisible())
            return *it;
    return nullptr;
}

} // namespace ombrix

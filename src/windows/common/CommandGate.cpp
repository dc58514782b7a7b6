#include "windows/common/CommandGate.h"

#include "windows/common/Messages.h"

namespace ombrix {

namespace {

// Commands running now: one, or two while a run waits in its modal dialog.
int g_running = 0;
// The modal window that takes commands, and how many commands were running
// when it came up.
const QWidget* g_modal = nullptr;
int g_modalLevel = 0;

} // namespace

bool CommandGate::mayRun(const QWidget* window)
{
    if (Messages::isShowing())
        return false;
    if (g_modal)
        return window == g_modal && g_running == g_modalLevel;
    return g_running == 0;
}

void CommandGate::run(const QWidget* window, const std::function<void()>& command)
{
    if (!mayRun(window))
        return;
    struct Running {
        Running() { ++g_running; }
        ~Running() { --g_running; }
    } running;
    command();
}

CommandGate::ModalScope::ModalScope(const QWidget* window) : m_previous(g_modal), m_previousLevel(g_modalLevel)
{
    g_modal = window;
    g_modalLevel = g_running;
}

CommandGate::ModalScope::~ModalScope()
{
    g_modal = m_previous;
    g_modalLevel = m_previousLevel;
}

} // namespace ombrix

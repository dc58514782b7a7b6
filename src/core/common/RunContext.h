#pragma once

#include "core/common/ChannelTable.h"
#include "core/common/Clock.h"
#include "core/common/FilePaths.h"
#include "core/common/SystemCalls.h"

#include <string>

namespace ombrix {

// The machine a run works on: the system calls through which it reaches
// every file and the clock its headings take their date from. The real ones
// unless a test, fuzz target or benchmark gives others (faulty or in-memory
// calls, a fixed date); both outlive every run given them.
struct RunMachine {
    SystemCalls& calls = SystemCalls::real();
    const Clock& clock = Clock::real();
};

// What a run uses that is not its own rules: the machine and the channels it
// opens and closes. A front end makes one for each run (a window for each
// press of OK, or for each Pick selection; the command line for its command)
// and hands it to the run. The channels end with the context, so that nothing
// a run opened stays open past it.
class RunContext {
public:
    explicit RunContext(PathForm form = PathForm::Typed) : RunContext(RunMachine{}, form) {}
    explicit RunContext(RunMachine machine, PathForm form = PathForm::Typed)
        : m_machine(machine), m_channels(machine.calls, form)
    {
    }
    RunContext(RunContext&&) = default;
    RunContext& operator=(RunContext&&) = delete;

    const RunMachine& machine() const { return m_machine; }
    SystemCalls& systemCalls() const { return m_machine.calls; }
    std::string todayText() const { return m_machine.clock.todayText(); }
    ChannelTable& channels() { return m_channels; }
    const ChannelTable& channels() const { return m_channels; }
    PathForm pathForm() const { return m_channels.pathForm(); }

private:
    RunMachine m_machine;
    ChannelTable m_channels;
};

} // namespace ombrix

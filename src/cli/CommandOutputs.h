#pragma once

#include "cli/RunConsole.h"
#include "cli/StandardOutputSpool.h"
#include "core/common/RunContext.h"

#include <memory>
#include <string>
#include <vector>

namespace ombrix {

// The outputs of one command as its options name them (-o FILE, --output,
// --remainder). A path is handed to the run as it is given; "-" is standard
// output, which the run writes through a spool; without a name the run
// derives the output beside its input as the window does, which is refused
// (as a CommandRefusal) where that input lies among devices.
class CommandOutputs {
public:
    CommandOutputs();
    ~CommandOutputs();

    // given: the option's value, empty when it is not given; input: the path
    // beside which it is otherwise derived. Gives the path the run is to
    // write, empty to derive it.
    std::string add(const std::string& given, const std::string& input);
    bool anyToStandardOutput() const { return !m_spools.empty(); }
    // Refuses standard output where it is one of the inputs (names -o - f >>f).
    void checkAgainst(const std::vector<std::string>& inputs) const;
    // Spooled outputs are named "-" in the console's messages.
    void showIn(RunConsole& console) const;
    // After a successful run: the spooled outputs to standard output, in turn.
    void deliver() const;

private:
    std::vector<std::unique_ptr<StandardOutputSpool>> m_spools;
};

// The end of a command's run: the outputs to standard output after a
// success, then the exit status (and a failure's line).
int endRun(RunConsole& console, const CommandOutputs& outputs, const RunResult& result);

// A whole run of a tool whose report has nothing but messages to print, in a
// context of its own with the real system calls and clock, whose channels
// take paths literally; gives the exit status.
template <typename Run, typename Report, typename Settings>
int runPrintingMessages(RunConsole& console, const CommandOutputs& outputs, const Settings& settings)
{
    outputs.showIn(console);
    RunContext context(PathForm::Literal);
    ConsoleReport<Report> report(console);
    return endRun(console, outputs, Run(context, report).run(settings));
}

} // namespace ombrix

#include "cli/CommandOutputs.h"

#include "cli/CommandFiles.h"
#include "cli/CommandLineText.h"
#include "cli/CommandRefusal.h"

#include <cstring>

namespace ombrix {

CommandRefusal CommandRefusal::ofSystemError(std::string path, int err)
{
    return CommandRefusal(std::move(path), std::strerror(err));
}

CommandOutputs::CommandOutputs() = default;

CommandOutputs::~CommandOutputs() = default;

std::string CommandOutputs::add(const std::string& given, const std::string& input)
{
    if (isStandardStream(given)) {
        m_spools.push_back(std::make_unique<StandardOutputSpool>());
        return m_spools.back()->path();
    }
    if (given.empty() && liesAmongDevices(input))
        throw CommandRefusal(input, commandLineText(QT_TRANSLATE_NOOP(
                                        "ombrix::CommandLine", "lies among devices, beside which no output is written: "
                                                               "name the output with -o FILE, or -o - for standard output")));
    return given;
}

void CommandOutputs::checkAgainst(const std::vector<std::string>& inputs) const
{
    if (anyToStandardOutput() && standardOutputIsOneOf(inputs))
        throw CommandRefusal(
            "-", commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", "standard output is an input of this run")));
}

void CommandOutputs::showIn(RunConsole& console) const
{
    for (const auto& spool : m_spools)
        console.showPathAs(spool->path(), "-");
}

void CommandOutputs::deliver() const
{
    for (const auto& spool : m_spools)
        spool->copyToStandardOutput();
}

int endRun(RunConsole& console, const CommandOutputs& outputs, const RunResult& result)
{
    if (result.succeeded())
        outputs.deliver();
    return console.finish(result);
}

} // namespace ombrix

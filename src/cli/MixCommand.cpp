/*
 * Runs the mix command: turns the parsed words into MixSettings, checks the outputs against the
 * inputs, runs MixRun and returns the exit status endRun gives. The static registration at the end
 * enters runMixCommand under "mix" before main reads the table, so commandRun can find it. During
 * the run, messages pass through MixConsole to the RunConsole.
 */
#include "cli/CommandOutputs.h"
#include "cli/CommandParser.h"
#include "cli/Commands.h"
#include "cli/ConsoleOutput.h"
#include "cli/RunConsole.h"
#include "core/common/RunContext.h"
#include "core/mix/MixReport.h"
#include "core/mix/MixRun.h"

namespace ombrix {

namespace {

// Mix's messages, and with --verbose each name of "Items overwritten" as it
// is added.
class MixConsole : public ConsoleReport<MixReport> {
public:
    MixConsole(RunConsole& console, bool verbose) : ConsoleReport(console), m_verbose(verbose) {}

    void addOverwritten(const std::string& nameKey) override
    {
        if (m_verbose)
            printOut(nameKey + "\n");
    }

private:
    bool m_verbose;
};

int runMixCommand(const CommandParser& parser)
{
    MixSettings settings;
    settings.donorPath = parser.pathArgument(0);
    settings.recipientPath = parser.pathArgument(1);
    CommandOutputs outputs;
    settings.mergedPath = outputs.add(parser.pathValue(QStringLiteral("output")), settings.recipientPath);
    settings.remainderPath = outputs.add(parser.pathValue(QStringLiteral("remainder")), settings.donorPath);
    outputs.checkAgainst({settings.donorPath, settings.recipientPath});
    // The third choice moves the closing message to standard error, so it is asked for only once
    // both outputs have been added.
    RunConsole console("mix", {parser.isSet(QStringLiteral("quiet")), parser.isSet(QStringLiteral("strict")),
                               outputs.anyToStandardOutput()});
    console.setInputs({settings.donorPath, settings.recipientPath});
    outputs.showIn(console);
    MixConsole report(console, parser.isSet(QStringLiteral("verbose")));
    RunContext context(PathForm::Literal);
    return endRun(console, outputs, MixRun(context, report).run(settings));
}

const CommandRegistration registration("mix", runMixCommand);

} // namespace

} // namespace ombrix

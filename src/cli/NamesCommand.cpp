/*
 * Runs the names command: fills NamesSettings from the parsed words, checks the output against the
 * items file and lets runPrintingMessages do the run and give the exit status. The static
 * registration makes the command findable by its name.
 */
#include "cli/CommandOutputs.h"
#include "cli/CommandParser.h"
#include "cli/Commands.h"
#include "core/names/NamesRun.h"

namespace ombrix {

namespace {

int runNamesCommand(const CommandParser& parser)
{
    NamesSettings settings;
    settings.itemsPath = parser.pathArgument(0);
    settings.straightList = parser.isSet(QStringLiteral("straight-list"));
    // When the option is not given, the count keeps the value NamesSettings starts with; 0 or 101
    // is a usage error.
    parser.takeWholeNumber(QStringLiteral("per-column"), 1, 100, settings.namesPerColumn);
    CommandOutputs outputs;
    settings.outputPath =
        outputs.add(parser.pathValue(QStringLiteral("output")), settings.itemsPath);
    outputs.checkAgainst({settings.itemsPath});
    RunConsole console("names", {parser.isSet(QStringLiteral("quiet")), false, outputs.anyToStandardOutput()});
    console.setInputs({settings.itemsPath});
    return runPrintingMessages<NamesRun, NamesRunReport>(console, outputs, settings);
}

const CommandRegistration registration("names", runNamesCommand);

} // namespace

} // namespace ombrix

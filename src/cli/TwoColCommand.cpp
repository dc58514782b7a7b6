/*
 * Runs the "twocol" command: the parser's values fill a TwoColSettings, a heading holding a line
 * break is refused, and the settings go with the console and the outputs to runPrintingMessages,
 * whose result is the command's result.
 */
#include "cli/CommandLineText.h"
#include "cli/CommandOutputs.h"
#include "cli/CommandParser.h"
#include "cli/Commands.h"
#include "core/twocol/TwoColRun.h"

namespace ombrix {

namespace {

int runTwoColCommand(const CommandParser& parser)
{
    TwoColSettings settings;
    settings.reportPath = parser.pathArgument(0);
    parser.takeValue(QStringLiteral("heading"), settings.heading);
    // The heading is one line of the output.
    if (settings.heading.find_first_of("\r\n") != std::string::npos)
        parser.fail(commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", "--heading takes one line, not '%1'"),
                                    {settings.heading}));
    parser.takeWholeNumber(QStringLiteral("per-column"), 1, 100, settings.namesPerColumn);

    CommandOutputs outputs;
    // The run writes to the path add returns. This comes before anyToStandardOutput is asked
    // below, so that the answer takes this output into account.
    settings.outputPath =
        outputs.add(parser.pathValue(QStringLiteral("output")), settings.reportPath);
    outputs.checkAgainst({settings.reportPath});
    RunConsole console("twocol", {parser.isSet(QStringLiteral("quiet")), false, outputs.anyToStandardOutput()});
    console.setInputs({settings.reportPath});
    return runPrintingMessages<TwoColRun, TwoColRunReport>(console, outputs, settings);
}

// Constructed during static initialisation, which ties the name to its handler.
const CommandRegistration registration("twocol", runTwoColCommand);

} // namespace

} // namespace ombrix

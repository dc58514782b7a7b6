#include "cli/CommandOutputs.h"
#include "cli/CommandParser.h"
#include "cli/Commands.h"
#include "core/twocol/TwoColRun.h"

namespace ombrix {

int runTwoColCommand(const QStringList& words)
{
    CommandParser parser("twocol", kTwoColUsage,
                         QStringLiteral("Writes TwoCol.txt beside REPORT: the name lines of a report list\n"
                                        "exported as text, as two-column pages under a heading."));
    parser.addOption({QStringLiteral("heading"),
                      QStringLiteral("The heading line's text, blanks included (default \"Selected names\"); "
                                     "bytes that are not UTF-8 are read as Windows-1252."),
                      QStringLiteral("TEXT")});
    parser.addOption(CommandParser::namesPerColumnOption());
    parser.addOption(CommandParser::outputOption(QStringLiteral("the pages")));
    parser.addOption(CommandParser::quietOption());
    parser.addArgument(QStringLiteral("REPORT"), QStringLiteral("The exported report list."));
    if (!parser.parse(words, 1, 1))
        return kRunSucceeded;

    TwoColSettings settings;
    settings.reportPath = parser.pathArgument(0);
    parser.takeValue(QStringLiteral("heading"), settings.heading);
    // The heading is one line of the output.
    if (settings.heading.find_first_of("\r\n") != std::string::npos)
        parser.fail("--heading takes one line, not '" + settings.heading + "'");
    parser.takeWholeNumber(QStringLiteral("per-column"), 1, 100, settings.namesPerColumn);

    CommandOutputs outputs;
    settings.outputPath =
        outputs.add(parser.pathValue(QStringLiteral("output")), settings.reportPath);
    outputs.checkAgainst({settings.reportPath});
    RunConsole console("twocol", {parser.isSet(QStringLiteral("quiet")), false, outputs.anyToStandardOutput()});
    console.setInputs({settings.reportPath});
    return runPrintingMessages<TwoColRun, TwoColRunReport>(console, outputs, settings);
}

} // namespace ombrix

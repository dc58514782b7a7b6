#include "cli/CommandOutputs.h"
#include "cli/CommandParser.h"
#include "cli/Commands.h"
#include "core/names/NamesRun.h"

namespace ombrix {

int runNamesCommand(const QStringList& words)
{
    CommandParser parser("names", kNamesUsage,
                         QStringLiteral("Writes Names.txt beside ITEMS: the numbered taxon names of the Items\n"
                                        "file, as two-column pages unless --straight-list is given."));
    parser.addOption({QStringLiteral("straight-list"), QStringLiteral("A straight list, one name a line.")});
    parser.addOption(CommandParser::namesPerColumnOption());
    parser.addOption(CommandParser::outputOption(QStringLiteral("the list")));
    parser.addOption(CommandParser::quietOption());
    parser.addArgument(QStringLiteral("ITEMS"), QStringLiteral("The Items file."));
    if (!parser.parse(words, 1, 1))
        return kRunSucceeded;

    NamesSettings settings;
    settings.itemsPath = parser.pathArgument(0);
    settings.straightList = parser.isSet(QStringLiteral("straight-list"));
    parser.takeWholeNumber(QStringLiteral("per-column"), 1, 100, settings.namesPerColumn);
    CommandOutputs outputs;
    settings.outputPath =
        outputs.add(parser.pathValue(QStringLiteral("output")), settings.itemsPath);
    outputs.checkAgainst({settings.itemsPath});
    RunConsole console("names", {parser.isSet(QStringLiteral("quiet")), false, outputs.anyToStandardOutput()});
    console.setInputs({settings.itemsPath});
    return runPrintingMessages<NamesRun, NamesRunReport>(console, outputs, settings);
}

} // namespace ombrix

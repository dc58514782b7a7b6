#include "cli/CommandParser.h"
#include "cli/Commands.h"
#include "cli/ConsoleOutput.h"
#include "core/names/NamesRun.h"

namespace ombrix {

int runNamesCommand(const QStringList& words)
{
    CommandParser parser(kNamesUsage,
                         QStringLiteral("Writes Names.txt beside ITEMS: the numbered taxon names of the Items\n"
                                        "file, as two-column pages unless --straight-list is given."));
    parser.addOption({QStringLiteral("straight-list"), QStringLiteral("A straight list, one name a line.")});
    parser.addOption(CommandParser::namesPerColumnOption());
    parser.addArgument(QStringLiteral("ITEMS"), QStringLiteral("The Items file."));
    if (!parser.parse(words, 1, 1))
        return kRunSucceeded;

    NamesSettings settings;
    settings.itemsPath = parser.arguments().at(0).toStdString();
    settings.straightList = parser.isSet(QStringLiteral("straight-list"));
    parser.takeValue(QStringLiteral("per-column"), settings.namesPerColumn);
    return runPrintingMessages<NamesRun, NamesRunReport>(settings);
}

} // namespace ombrix

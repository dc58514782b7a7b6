#include "cli/CommandParser.h"
#include "cli/Commands.h"
#include "cli/ConsoleOutput.h"
#include "core/twocol/TwoColRun.h"

namespace ombrix {

int runTwoColCommand(const QStringList& words)
{
    CommandParser parser(kTwoColUsage,
                         QStringLiteral("Writes TwoCol.txt beside REPORT: the name lines of a report list\n"
                                        "exported as text, as two-column pages under a heading."));
    parser.addOption({QStringLiteral("heading"),
                      QStringLiteral("The heading line's text, blanks included (default \"Selected names\")."),
                      QStringLiteral("TEXT")});
    parser.addOption(CommandParser::namesPerColumnOption());
    parser.addArgument(QStringLiteral("REPORT"), QStringLiteral("The exported report list."));
    if (!parser.parse(words, 1, 1))
        return kRunSucceeded;

    TwoColSettings settings;
    settings.reportPath = parser.arguments().at(0).toStdString();
    parser.takeValue(QStringLiteral("heading"), settings.heading);
    parser.takeValue(QStringLiteral("per-column"), settings.namesPerColumn);
    return runPrintingMessages<TwoColRun, TwoColRunReport>(settings);
}

} // namespace ombrix

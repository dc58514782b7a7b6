#include "cli/CommandOutputs.h"
#include "cli/CommandParser.h"
#include "cli/Commands.h"
#include "cli/ConsoleOutput.h"
#include "cli/RunConsole.h"
#include "core/common/ChannelTable.h"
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

} // namespace

int runMixCommand(const QStringList& words)
{
    CommandParser parser("mix", kMixUsage,
                         QStringLiteral("Merges the items of DONOR into RECIPIENT, both in name order: the merged\n"
                                        "file is named after RECIPIENT, the donor remainder file after DONOR, both\n"
                                        "with the extension new. Neither input is changed."));
    parser.addOption({QStringLiteral("verbose"), QStringLiteral("Prints each name replaced by a donor item.")});
    parser.addOption({QStringLiteral("output"),
                      QStringLiteral("Writes the merged file to FILE in place of the name made from RECIPIENT; "
                                     "- writes it to standard output (the closing message then goes to standard "
                                     "error)."),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("remainder"),
                      QStringLiteral("Writes the donor remainder file to FILE in place of the name made from "
                                     "DONOR; - writes it to standard output."),
                      QStringLiteral("FILE")});
    parser.addOption(CommandParser::quietOption());
    parser.addOption(CommandParser::strictOption());
    parser.addArgument(QStringLiteral("DONOR"), QStringLiteral("The donor Items file."));
    parser.addArgument(QStringLiteral("RECIPIENT"), QStringLiteral("The recipient Items file."));
    if (!parser.parse(words, 2, 2))
        return kRunSucceeded;

    MixSettings settings;
    settings.donorPath = parser.pathArgument(0);
    settings.recipientPath = parser.pathArgument(1);
    CommandOutputs outputs;
    settings.mergedPath = outputs.add(parser.pathValue(QStringLiteral("output")), settings.recipientPath);
    settings.remainderPath = outputs.add(parser.pathValue(QStringLiteral("remainder")), settings.donorPath);
    outputs.checkAgainst({settings.donorPath, settings.recipientPath});
    RunConsole console("mix", {parser.isSet(QStringLiteral("quiet")), parser.isSet(QStringLiteral("strict")),
                               outputs.anyToStandardOutput()});
    console.setInputs({settings.donorPath, settings.recipientPath});
    outputs.showIn(console);
    MixConsole report(console, parser.isSet(QStringLiteral("verbose")));
    ChannelTable channels(PathForm::Literal);
    return endRun(console, outputs, MixRun(channels, report).run(settings));
}

} // namespace ombrix

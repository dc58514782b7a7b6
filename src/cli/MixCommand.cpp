#include "cli/CommandParser.h"
#include "cli/Commands.h"
#include "cli/ConsoleOutput.h"
#include "core/common/ChannelTable.h"
#include "core/mix/MixReport.h"
#include "core/mix/MixRun.h"

namespace ombrix {

namespace {

// Mix's messages, and with --verbose each name of "Items overwritten" as it
// is added.
class MixConsole : public MixReport {
public:
    explicit MixConsole(bool verbose) : m_verbose(verbose) {}

    void message(const RunMessage& message) override { printMessage(message); }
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
    CommandParser parser(kMixUsage,
                         QStringLiteral("Merges the items of DONOR into RECIPIENT, both in name order: the merged\n"
                                        "file is named after RECIPIENT, the donor remainder file after DONOR, both\n"
                                        "with the extension new. Neither input is changed."));
    parser.addOption({QStringLiteral("verbose"), QStringLiteral("Prints each name replaced by a donor item.")});
    parser.addArgument(QStringLiteral("DONOR"), QStringLiteral("The donor Items file."));
    parser.addArgument(QStringLiteral("RECIPIENT"), QStringLiteral("The recipient Items file."));
    if (!parser.parse(words, 2, 2))
        return kRunSucceeded;

    MixSettings settings;
    settings.donorPath = parser.arguments().at(0).toStdString();
    settings.recipientPath = parser.arguments().at(1).toStdString();
    MixConsole console(parser.isSet(QStringLiteral("verbose")));
    ChannelTable channels;
    return exitStatus(MixRun(channels, console).run(settings));
}

} // namespace ombrix

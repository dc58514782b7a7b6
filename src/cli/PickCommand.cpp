#include "cli/CommandParser.h"
#include "cli/Commands.h"
#include "cli/ConsoleOutput.h"
#include "core/common/ChannelTable.h"
#include "core/pick/PickReport.h"
#include "core/pick/PickRun.h"

#include <string>
#include <vector>

namespace ombrix {

namespace {

// Pick's messages, and with --verbose each row of "Items selected" as it is
// added, shown as the window shows it.
class PickConsole : public PickReport {
public:
    explicit PickConsole(bool verbose) : m_verbose(verbose) {}

    void message(const RunMessage& message) override { printMessage(message); }
    void addListEntry(std::string_view entry) override
    {
        if (m_verbose)
            printOut(std::string(entry) + "\n");
    }

private:
    bool m_verbose;
};

} // namespace

int runPickCommand(const QStringList& words)
{
    CommandParser parser(kPickUsage,
                         QStringLiteral("Writes Pikitems beside ITEMS: the items chosen by number, in the order\n"
                                        "asked. Each LINE is taken as a line typed in keyboard mode and Entered,\n"
                                        "then the selection is Finished; or the numbers come from FILE, as in\n"
                                        "file mode. Give -- before a LINE that begins with a minus sign."));
    parser.addOption({QStringLiteral("numbers-file"), QStringLiteral("The file of item numbers (file mode)."),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("verbose"), QStringLiteral("Prints each row of the list of items selected.")});
    parser.addArgument(QStringLiteral("ITEMS"), QStringLiteral("The Items file."));
    parser.addArgument(QStringLiteral("LINE"), QStringLiteral("A line of item numbers and ranges (1 3 5-9)."),
                       QStringLiteral("[LINE...]"));
    if (!parser.parse(words, 1, -1))
        return kRunSucceeded;

    const QStringList arguments = parser.arguments();
    const std::string itemsPath = arguments.first().toStdString();
    PickConsole console(parser.isSet(QStringLiteral("verbose")));
    ChannelTable channels;
    PickRun pick(channels, console);
    if (parser.isSet(QStringLiteral("numbers-file"))) {
        if (arguments.size() > 1)
            parser.fail(QStringLiteral("LINE cannot be given with --numbers-file."));
        return exitStatus(pick.runNumbersFile(itemsPath, parser.value(QStringLiteral("numbers-file")).toStdString()));
    }
    std::vector<std::string> lines;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        lines.push_back(arguments.at(i).toStdString());
    return exitStatus(pick.runKeyboard(itemsPath, lines));
}

} // namespace ombrix

/*
 * Runs the pick command, which takes its numbers either from the words after the items path or
 * from the file of --numbers-file. Exactly one of the two must be given, and that is checked
 * before the outputs are set up. Both ways share one PickRun and one output path and end in
 * endRun, while PickConsole passes on the messages and, if asked, the selected rows.
 */
#include "cli/CommandFiles.h"
#include "cli/CommandLineText.h"
#include "cli/CommandOutputs.h"
#include "cli/CommandParser.h"
#include "cli/Commands.h"
#include "cli/ConsoleOutput.h"
#include "cli/RunConsole.h"
#include "core/common/RunContext.h"
#include "core/pick/PickReport.h"
#include "core/pick/PickRun.h"

#include <optional>
#include <string>
#include <vector>

namespace ombrix {

namespace {

// Pick's messages, and with --verbose each row of "Items selected" as it is
// added, shown as the window shows it.
class PickConsole : public ConsoleReport<PickReport> {
public:
    PickConsole(RunConsole& console, bool verbose) : ConsoleReport(console), m_verbose(verbose) {}

    void addListEntry(std::string_view entry) override
    {
        if (m_verbose)
            printOut(std::string(entry) + "\n");
    }

private:
    bool m_verbose;
};

int runPickCommand(const CommandParser& parser)
{
    const std::vector<std::string> arguments = parser.arguments();
    const std::string itemsPath = parser.pathArgument(0);
    const bool fromFile = parser.isSet(QStringLiteral("numbers-file"));
    // The first argument is the items path, so a size of 1 means that no LINE was given and a size
    // of 2 means one LINE.
    if (fromFile && arguments.size() > 1)
        parser.fail(commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", "LINE cannot be given with --numbers-file")));
    if (!fromFile && arguments.size() < 2)
        parser.fail(commandLineText(
            QT_TRANSLATE_NOOP("ombrix::CommandLine", "LINE is missing: give the numbers to take, or --numbers-file FILE")));
    const std::string numbersPath = parser.pathValue(QStringLiteral("numbers-file"));

    CommandOutputs outputs;
    const std::string outputPath =
        outputs.add(parser.pathValue(QStringLiteral("output")), itemsPath);
    std::vector<std::string> inputs{itemsPath};
    // A numbers path that stands for a standard stream is left out of the check against the
    // outputs.
    if (fromFile && !isStandardStream(numbersPath))
        inputs.push_back(numbersPath);
    outputs.checkAgainst(inputs);
    RunConsole console("pick", {parser.isSet(QStringLiteral("quiet")), parser.isSet(QStringLiteral("strict")),
                                outputs.anyToStandardOutput()});
    console.setInputs({itemsPath});
    outputs.showIn(console);
    PickConsole report(console, parser.isSet(QStringLiteral("verbose")));
    PickRun pick(RunContext(PathForm::Literal), report);
    pick.setOutputPath(outputPath);
    RunResult result;
    if (fromFile) {
        const ReadOnceInput numbers(numbersPath);
        // Entered before the run, because messages are reworded as they are printed: the path
        // actually read is shown as the one the user gave.
        console.showPathAs(numbers.path(), numbersPath);
        result = pick.runNumbersFile(itemsPath, numbers.path());
    } else {
        result = pick.runKeyboard(itemsPath, {arguments.begin() + 1, arguments.end()});
    }
    return endRun(console, outputs, result);
}

const CommandRegistration registration("pick", runPickCommand);

} // namespace

} // namespace ombrix

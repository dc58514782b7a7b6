#include "cli/CommandLine.h"

#include "cli/CommandLineText.h"
#include "cli/CommandParser.h"
#include "cli/CommandRefusal.h"
#include "cli/Commands.h"
#include "cli/ConsoleOutput.h"
#include "cli/UsageError.h"
#include "core/tools/ToolList.h"

#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>
#include <string>

namespace ombrix {

namespace {

// The indent of the usage's lines after the first, under the first's
// synopsis.
const std::string kIndent = "       ";

// "Usage: " and every way to start the program, each command's usage as the
// tool list gives it.
std::string programUsage()
{
    std::string synopsis =
        "ombrixutils\n" + kIndent +
        commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", "ombrixutils --open FILE")) + "\n";
    for (const ToolSpec* tool : commandOrder())
        synopsis += kIndent + tool->usage.bytes() + "\n";
    return usageText(synopsis + kIndent +
                     commandLineText(
                         QT_TRANSLATE_NOOP("ombrix::CommandLine", "ombrixutils --help | --version | COMMAND --help")));
}

// The program's --help after its usage.
std::string programHelp()
{
    std::string text =
        "\n" +
        commandLineText(QT_TRANSLATE_NOOP(
            "ombrix::CommandLine",
            "Without arguments the launcher window opens; --open FILE opens it with FILE\n"
            "in the path boxes of the tools that read a file, and its folder in MoveNew's.\n"
            "\n"
            "With a command, that tool runs as its window runs it, on the same files, and\n"
            "prints the messages the window would show: the one that closes a successful\n"
            "run on standard output, every other on standard error. No display is needed.")) +
        "\n\n" + commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", "Commands:")) + "\n";
    for (const ToolSpec* tool : commandOrder()) {
        std::string name = tool->command;
        name.resize(std::max<std::size_t>(name.size() + 1, 9), ' ');
        text += "  " + name + tool->summary.bytes() + "\n";
    }
    return text + "\n" +
           commandLineText(QT_TRANSLATE_NOOP(
               "ombrix::CommandLine",
               "Paths are taken as the bytes given, literally. A failure adds a line a script\n"
               "can read to the window's message: ombrixutils: COMMAND: PATH: REASON.\n"
               "\n"
               "Exit status:\n"
               "  0  the run reached its closing message (for movenew, its end)\n"
               "  1  the run ended with a failure, or a write to standard output failed\n"
               "  2  a usage error\n"
               "  3  with --strict, a run that succeeded after a warning (an item not found,\n"
               "     an item out of order, a .new file left unchanged)\n"
               "See ombrixutils COMMAND --help, and the manual page ombrixutils(1).")) +
           "\n";
}

int runCommand(const QStringList& words, const std::string& usage)
{
    const std::string command = bytes(words.first());
    const ToolSpec* tool = findTool(command);
    const CommandRun run = tool ? commandRun(tool->command) : nullptr;
    if (!run)
        throw UsageError(
            commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", "unknown command '%1'"), {command}), {}, usage);
    CommandParser parser(*tool);
    if (!parser.parse(words))
        return kRunSucceeded;
    return run(parser);
}

} // namespace

int runCommandLine(int argc, char** argv, const OpenWindows& openWindows)
{
    const QStringList words = wordsOf(argc, argv);

    const std::string usage = programUsage();
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption open(QStringLiteral("open"), {}, QStringLiteral("FILE"));
    parser.addOptions({help, version, open});
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Everything from the command on is the command's own.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    try {
        if (!parser.parse(words))
            throw UsageError(parseErrorOf(parser, words), {}, usage);
        const QStringList command = parser.positionalArguments();
        if (parser.isSet(help)) {
            printOut(usage + programHelp());
            return 0;
        }
        if (parser.isSet(version)) {
            printOut(commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", "ombrixutils %1"), {OMBRIX_VERSION}) +
                     "\n");
            return 0;
        }
        if (parser.isSet(open)) {
            if (!command.isEmpty())
                throw UsageError(
                    commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", "--open takes no command")), {}, usage);
            return openWindows(1, argv, bytes(parser.value(open)));
        }
        if (command.isEmpty())
            throw UsageError(commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", "no command given")), {},
                             usage);
        return runCommand(command, usage);
    } catch (const UsageError& error) {
        printError(error.text());
        return kUsageError;
    } catch (const CommandRefusal& refusal) {
        printError("ombrixutils: " + bytes(parser.positionalArguments().value(0)) + ": " +
                   printable(refusal.path()) + ": " + refusal.what() + "\n");
        return kRunFailed;
    }
}

} // namespace ombrix

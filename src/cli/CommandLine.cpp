#include "cli/CommandLine.h"

#include "cli/CommandParser.h"
#include "cli/CommandRefusal.h"
#include "cli/Commands.h"
#include "cli/ConsoleOutput.h"
#include "cli/UsageError.h"

#include <QCommandLineParser>
#include <QStringList>

#include <string>

namespace ombrix {

namespace {

const std::string kIndent = "       ";
const std::string kUsage = "Usage: ombrixutils\n" + kIndent + "ombrixutils --open FILE\n" + kIndent + kNamesUsage +
                           "\n" + kIndent + kTwoColUsage + "\n" + kIndent + kPickUsage + "\n" + kIndent + kMixUsage +
                           "\n" + kIndent + kMoveNewUsage + "\n" + kIndent +
                           "ombrixutils --help | --version | COMMAND --help\n";

const char* const kHelp =
    "\n"
    "Without arguments the launcher window opens; --open FILE opens it with FILE\n"
    "in the path boxes of the tools that read a file, and its folder in MoveNew's.\n"
    "\n"
    "With a command, that tool runs as its window runs it, on the same files, and\n"
    "prints the messages the window would show: the one that closes a successful\n"
    "run on standard output, every other on standard error. No display is needed.\n"
    "\n"
    "Commands:\n"
    "  names    the numbered list of the taxon names of an Items file (Names.txt)\n"
    "  twocol   two-column pages of an exported report list (TwoCol.txt)\n"
    "  pick     the items of an Items file chosen by number (Pikitems)\n"
    "  mix      a donor Items file merged into a recipient in name order\n"
    "  movenew  the .new files of a folder installed\n"
    "\n"
    "Paths are taken as the bytes given, literally. A failure adds a line a script\n"
    "can read to the window's message: ombrixutils: COMMAND: PATH: REASON.\n"
    "\n"
    "Exit status:\n"
    "  0  the run reached its closing message (for movenew, its end)\n"
    "  1  the run ended with a failure, or a write to standard output failed\n"
    "  2  a usage error\n"
    "  3  with --strict, a run that succeeded after a warning (an item not found,\n"
    "     an item out of order, a .new file left unchanged)\n"
    "See ombrixutils COMMAND --help, and the manual page ombrixutils(1).\n";

int runCommand(const QStringList& words)
{
    const QString command = words.first();
    if (command == QLatin1String("names"))
        return runNamesCommand(words);
    if (command == QLatin1String("twocol"))
        return runTwoColCommand(words);
    if (command == QLatin1String("pick"))
        return runPickCommand(words);
    if (command == QLatin1String("mix"))
        return runMixCommand(words);
    if (command == QLatin1String("movenew"))
        return runMoveNewCommand(words);
    throw UsageError("unknown command '" + bytes(command) + "'", {}, kUsage);
}

} // namespace

int runCommandLine(int argc, char** argv, const OpenWindows& openWindows)
{
    const QStringList words = wordsOf(argc, argv);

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
            throw UsageError(parseErrorOf(parser, words), {}, kUsage);
        const QStringList command = parser.positionalArguments();
        if (parser.isSet(help)) {
            printOut(kUsage + kHelp);
            return 0;
        }
        if (parser.isSet(version)) {
            printOut("ombrixutils " OMBRIX_VERSION "\n");
            return 0;
        }
        if (parser.isSet(open)) {
            if (!command.isEmpty())
                throw UsageError("--open takes no command", {}, kUsage);
            return openWindows(1, argv, bytes(parser.value(open)));
        }
        if (command.isEmpty())
            throw UsageError("no command given", {}, kUsage);
        return runCommand(command);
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

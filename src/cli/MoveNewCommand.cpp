/*
 * Runs the movenew command on one folder. The --choose answers are split and checked first, so a
 * malformed one ends the command as a usage error before the run begins. MoveNewRun then reports
 * to a MoveNewConsole, which supplies the answers and keeps the rows; those rows and the names
 * left unasked are read from it after the run.
 */
#include "cli/CommandLineText.h"
#include "cli/CommandParser.h"
#include "cli/Commands.h"
#include "cli/ConsoleOutput.h"
#include "cli/MoveNewConsole.h"
#include "cli/RunConsole.h"
#include "cli/TerminalChoice.h"
#include "core/common/MessageCatalogue.h"
#include "core/common/RunContext.h"
#include "core/movenew/FolderListing.h"
#include "core/movenew/MoveNewRun.h"

namespace ombrix {

namespace {

// --choose NAME=ANSWER, each NAME at most once.
std::map<std::string, std::string> answersOf(const CommandParser& parser)
{
    std::map<std::string, std::string> answers;
    for (const QString& word : parser.values(QStringLiteral("choose"))) {
        const std::string given = bytes(word);
        // The first equals sign divides the word, so the answer may hold more of them: a=b=c
        // answers b=c for a. Words such as a, =b and a= are refused.
        const std::size_t equals = given.find('=');
        if (equals == std::string::npos || equals == 0 || equals == given.size() - 1)
            parser.fail(
                commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", "--choose takes NAME=ANSWER, not '%1'"),
                                {given}));
        const std::string name = given.substr(0, equals);
        if (!answers.emplace(name, given.substr(equals + 1)).second)
            parser.fail(commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", "--choose answers %1 twice"), {name}));
    }
    return answers;
}

int runMoveNewCommand(const CommandParser& parser)
{
    const std::string folder = parser.pathArgument(0);
    RunConsole console("movenew", {false, parser.isSet(QStringLiteral("strict")), false});
    console.setInputs({folder});
    MoveNewConsole display(console, answersOf(parser), inputIsTerminal());
    RunContext context(PathForm::Literal);
    FolderListing files(context.systemCalls(), PathForm::Literal);
    MoveNewRun run(context, files, display);
    const MoveNewRun::Ending outcome = run.run(folder);
    // The window clears its lists when it finds no .new file.
    if (parser.isSet(QStringLiteral("verbose")) && outcome != MoveNewRun::Ending::NoNewFiles)
        printOut(display.rowsText());
    // Printing this line does not call warned, so a name left unasked does not change the exit
    // status, even under --strict.
    for (const std::string& name : display.unaskedNames())
        console.printFailureLine("--choose " + name, messageText(MessageId::ChooseNotAsked));
    return console.finish(run.result());
}

const CommandRegistration registration("movenew", runMoveNewCommand);

} // namespace

} // namespace ombrix

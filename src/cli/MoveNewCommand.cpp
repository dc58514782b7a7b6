#include "cli/CommandParser.h"
#include "cli/Commands.h"
#include "cli/ConsoleOutput.h"
#include "cli/MoveNewConsole.h"
#include "cli/RunConsole.h"
#include "cli/TerminalChoice.h"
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
        const std::size_t equals = given.find('=');
        if (equals == std::string::npos || equals == 0 || equals == given.size() - 1)
            parser.fail("--choose takes NAME=ANSWER, not '" + given + "'");
        const std::string name = given.substr(0, equals);
        if (!answers.emplace(name, given.substr(equals + 1)).second)
            parser.fail("--choose answers " + name + " twice");
    }
    return answers;
}

} // namespace

int runMoveNewCommand(const QStringList& words)
{
    CommandParser parser(
        "movenew", kMoveNewUsage,
        QStringLiteral(
            "Installs every .new file of FOLDER: FILE.OLD is deleted, FILE becomes\n"
            "FILE.old and FILE.NEW becomes FILE. Where FILE is missing, the answer comes\n"
            "from --choose, else from the terminal; without either the .new file stays\n"
            "as it is."));
    parser.addOption({QStringLiteral("choose"),
                      QStringLiteral("Answers the question for the .new file NAME (as listed or as messages show "
                                     "it, without regard to case): ANSWER is one of the entries offered (FILE to "
                                     "install it as FILE, NAME to leave it, or another file of the folder as its "
                                     "target). May be given for several files."),
                      QStringLiteral("NAME=ANSWER")});
    parser.addOption({QStringLiteral("verbose"),
                      QStringLiteral("Prints the window's three lists, a line per .new file, apart by tabs.")});
    parser.addOption(CommandParser::strictOption());
    parser.addArgument(QStringLiteral("FOLDER"), QStringLiteral("The folder."));
    if (!parser.parse(words, 1, 1))
        return kRunSucceeded;

    const std::string folder = parser.pathArgument(0);
    RunConsole console("movenew", {false, parser.isSet(QStringLiteral("strict")), false});
    console.setInputs({folder});
    MoveNewConsole display(console, answersOf(parser), inputIsTerminal());
    FolderListing files(PathForm::Literal);
    const MoveNewRun::Outcome outcome = MoveNewRun(files, display).run(folder);
    // The window clears its lists when it finds no .new file.
    if (parser.isSet(QStringLiteral("verbose")) && outcome != MoveNewRun::Outcome::NoNewFiles)
        printOut(display.rowsText());
    for (const std::string& name : display.unaskedNames())
        console.printFailureLine("--choose " + name, "no .new file of that name was asked about");
    return console.finish(outcome == MoveNewRun::Outcome::Failed ? RunOutcome::Failed : RunOutcome::Succeeded);
}

} // namespace ombrix

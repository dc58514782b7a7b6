#include "cli/CommandParser.h"
#include "cli/Commands.h"
#include "cli/ConsoleOutput.h"
#include "cli/MoveNewConsole.h"
#include "cli/TerminalChoice.h"
#include "core/movenew/FolderListing.h"
#include "core/movenew/MoveNewRun.h"

namespace ombrix {

namespace {

// --choose NAME=ANSWER, each NAME at most once.
std::map<std::string, std::string> answersOf(const CommandParser& parser)
{
    std::map<std::string, std::string> answers;
    for (const QString& given : parser.values(QStringLiteral("choose"))) {
        const qsizetype equals = given.indexOf(QLatin1Char('='));
        if (equals <= 0 || equals == given.size() - 1)
            parser.fail(QStringLiteral("--choose takes NAME=ANSWER, not '%1'.").arg(given));
        const std::string name = given.left(equals).toStdString();
        if (!answers.emplace(name, given.mid(equals + 1).toStdString()).second)
            parser.fail(QStringLiteral("--choose answers %1 twice.").arg(given.left(equals)));
    }
    return answers;
}

} // namespace

int runMoveNewCommand(const QStringList& words)
{
    CommandParser parser(
        kMoveNewUsage,
        QStringLiteral(
            "Installs every .new file of FOLDER: FILE.OLD is deleted, FILE becomes\n"
            "FILE.old and FILE.NEW becomes FILE. Where FILE is missing, the answer comes\n"
            "from --choose, else from the terminal; without either the .new file stays\n"
            "as it is."));
    parser.addOption({QStringLiteral("choose"),
                      QStringLiteral("Answers the question for the .new file NAME: ANSWER is one of the entries "
                                     "offered (FILE to install it as FILE, NAME to leave it, or another file of "
                                     "the folder as its target). May be given for several files."),
                      QStringLiteral("NAME=ANSWER")});
    parser.addOption({QStringLiteral("verbose"),
                      QStringLiteral("Prints the window's three lists, a line per .new file, apart by tabs.")});
    parser.addArgument(QStringLiteral("FOLDER"), QStringLiteral("The folder."));
    if (!parser.parse(words, 1, 1))
        return kRunSucceeded;

    MoveNewConsole console(answersOf(parser), inputIsTerminal());
    FolderListing files;
    const MoveNewRun::Outcome outcome = MoveNewRun(files, console).run(parser.arguments().at(0).toStdString());
    // The window clears its lists when it finds no .new file.
    if (parser.isSet(QStringLiteral("verbose")) && outcome != MoveNewRun::Outcome::NoNewFiles)
        printOut(console.rowsText());
    for (const std::string& name : console.unaskedNames())
        printError("ombrixutils: --choose " + name + ": no question was asked about " + name + "\n");
    if (outcome == MoveNewRun::Outcome::Failed || console.refusedAnswer())
        return kRunFailed;
    return kRunSucceeded;
}

} // namespace ombrix

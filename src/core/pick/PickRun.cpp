/*
 * Drives one selection across several calls. enter and finish pass typed lines through
 * takeTypedLine, which opens the files when m_needsOpening says so, while runNumbersFile opens and
 * takes everything in one call. Each path ends in closeSelection, which puts the output in place,
 * or in endSelection, which closes the channels without doing so. Exceptions are caught in the
 * public calls and become a reported failure in the result.
 */
#include "core/pick/PickRun.h"

#include "core/common/ChannelTable.h"
#include "core/common/Failure.h"
#include "core/common/FailureMessage.h"
#include "core/common/FilePaths.h"
#include "core/common/RunContext.h"
#include "core/common/Blanks.h"
#include "core/pick/PickReport.h"

namespace ombrix {

// m_channels is taken from the context held here, not from the parameter, which has been moved
// from. This relies on m_context being declared ahead of m_channels and m_selection.
PickRun::PickRun(RunContext context, PickReport& report)
    : m_context(std::move(context)), m_channels(m_context.channels()), m_report(report),
      m_selection(m_channels, report)
{
}

// A selection ended by a later Enter leaves m_needsOpening false, so this has to run before the
// next Enter for the files to be opened again.
void PickRun::forgetClosedSelection()
{
    if (!m_selection.filesOpen())
        m_needsOpening = true;
}

RunResult PickRun::enter(const std::string& itemsPath, const std::string& typedLine)
{
    // A path check kept from an earlier call would otherwise be given as the reason this one
    // stopped.
    m_pathCheck.reset();
    try {
        if (!takeTypedLine(itemsPath, typedLine))
            return endSelection();
        return {.outcome = RunOutcome::Succeeded, .warnings = m_selection.itemsNotFound()};
    } catch (...) {
        return endSelectionByFailure();
    }
}

RunResult PickRun::finish(const std::string& itemsPath, const std::string& typedLine)
{
    m_pathCheck.reset();
    try {
        // An empty text is not taken as a line, so Finish without one goes straight to closing.
        if (!typedLine.empty() && !takeTypedLine(itemsPath, typedLine))
            return endSelection();
        // Set before closing, so that the next Enter opens the files anew even if closing fails.
        m_needsOpening = true;
        m_stage = Stage::Closed;
        m_report.finishing();
        return closeSelection();
    } catch (...) {
        return endSelectionByFailure();
    }
}

RunResult PickRun::runKeyboard(const std::string& itemsPath, const std::vector<std::string>& typedLines)
{
    forgetClosedSelection();
    // The first line that fails ends the loop with its own result; finish is not called, as enter
    // has already ended the selection.
    for (const std::string& line : typedLines)
        if (RunResult entered = enter(itemsPath, line); !entered.succeeded())
            return entered;
    return finish(itemsPath, "");
}

RunResult PickRun::runNumbersFile(const std::string& itemsPath, const std::string& numbersPath)
{
    m_pathCheck.reset();
    try {
        if (!openFiles(itemsPath, &numbersPath))
            return endSelection();
        m_stage = Stage::Taking;
        m_report.takingStarts();
        if (!m_selection.takeNumbersFile())
            return endSelection();
        m_stage = Stage::Closed;
        m_report.takingEnded();
        return closeSelection();
    } catch (...) {
        return endSelectionByFailure();
    }
}

bool PickRun::takeTypedLine(const std::string& itemsPath, const std::string& typedLine)
{
    if (m_needsOpening && !openFiles(itemsPath, nullptr))
        return false;
    m_stage = Stage::Taking;
    m_report.takingStarts();
    if (!m_selection.takeNumberLine(trimBlanks(typedLine)))
        return false;
    // The items of each Enter go to the system before the next one, so that
    // a full disk is reported at the Enter that met it.
    m_channels.flushAll();
    // Cleared only once the line is taken and flushed: if the first line fails, the next Enter
    // opens the files again.
    m_needsOpening = false;
    m_stage = Stage::Open;
    m_report.takingEnded();
    return true;
}

bool PickRun::openFiles(const std::string& itemsPath, const std::string* numbersPath)
{
    const PathForm form = m_channels.pathForm();
    if (pathMissing(itemsPath, form)) {
        stopAt({.id = MessageId::PathnameRequiredForItems});
        return false;
    }
    m_selection.openItemsFile(itemsPath, m_outputPath);
    if (numbersPath) {
        // The Items file is already open at this check; the caller closes it through endSelection
        // when false comes back.
        if (pathMissing(*numbersPath, form)) {
            stopAt({.id = MessageId::PathnameRequiredForNumbers});
            return false;
        }
        m_selection.openNumbersFile(*numbersPath);
    }
    m_selection.writeHead();
    return true;
}

// The closing message of a selection, once Pikitems is in place; a write
// failure still pending is reported instead.
RunResult PickRun::closeSelection()
{
    // This comes before the message, so a failure here is thrown to the caller's catch and no
    // closing message is shown.
    m_channels.putOutputsInPlace();
    const std::string& outputPath = m_selection.outputPath();
    // Finish with no selection open closes with the message alone.
    RunResult result{.outcome = RunOutcome::Succeeded, .warnings = m_selection.itemsNotFound()};
    if (!outputPath.empty())
        result.outputs = {outputPath};
    m_report.message({.id = MessageId::PickOutputFileIs, .arguments = {outputPath}, .closesRun = true});
    m_channels.closeAll();
    return result;
}

// A selection ended by a check or a failure: its files are closed, and
// Pikitems is left as it was before the selection.
RunResult PickRun::endSelection(std::optional<Failure> failure)
{
    m_channels.closeAll();
    m_stage = Stage::Ready;
    RunResult result{.failure = std::move(failure), .warnings = m_selection.itemsNotFound()};
    // Without a failure the selection was stopped by a check: a missing path if stopAt kept one,
    // otherwise the improper range the selection holds.
    if (!result.failure)
        result.stoppedBy = m_pathCheck ? m_pathCheck : m_selection.improperRange();
    return result;
}

RunResult PickRun::endSelectionByFailure()
{
    const Failure failure = handledFailure();
    reportFailure(failure);
    return endSelection(failure);
}

void PickRun::stopAt(const RunMessage& check)
{
    m_pathCheck = check;
    m_report.message(check);
}

void PickRun::reportFailure(const Failure& failure)
{
    const int kind = failure.kind();
    // The shared messages are tried first; the path named for a missing file is the one opened
    // last, which may be the Items file or the numbers file.
    if (const auto shared = sharedFailureMessage(failure))
        m_report.message(*shared);
    else if (kind == ErrorKind::PathNotFound || kind == ErrorKind::FileNotFound)
        m_report.message(
            {.id = MessageId::CannotFindPath, .arguments = {m_selection.pathOpenedLast()}, .beepFirst = true});
    else
        m_report.message(errorNumberMessage(kind));
}

} // namespace ombrix

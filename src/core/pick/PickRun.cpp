#include "core/pick/PickRun.h"

#include "core/common/ChannelTable.h"
#include "core/common/Failure.h"
#include "core/common/FailureMessage.h"
#include "core/common/FilePaths.h"
#include "core/common/TextRules.h"
#include "core/pick/PickReport.h"

namespace ombrix {

PickRun::PickRun(ChannelTable& channels, PickReport& report)
    : m_channels(channels), m_report(report), m_selection(channels, report)
{
}

void PickRun::forgetClosedSelection()
{
    if (!m_selection.filesOpen())
        m_needsOpening = true;
}

RunOutcome PickRun::enter(const std::string& itemsPath, const std::string& typedLine)
{
    try {
        return takeTypedLine(itemsPath, typedLine) ? RunOutcome::Succeeded : endSelection();
    } catch (...) {
        const Failure failure = handledFailure();
        m_report.failed(failure);
        reportFailure(failure);
        return endSelection();
    }
}

RunOutcome PickRun::finish(const std::string& itemsPath, const std::string& typedLine)
{
    try {
        if (!typedLine.empty() && !takeTypedLine(itemsPath, typedLine))
            return endSelection();
        m_needsOpening = true;
        m_report.finishing();
        return closeSelection();
    } catch (...) {
        const Failure failure = handledFailure();
        m_report.failed(failure);
        reportFailure(failure);
        return endSelection();
    }
}

RunOutcome PickRun::runKeyboard(const std::string& itemsPath, const std::vector<std::string>& typedLines)
{
    forgetClosedSelection();
    for (const std::string& line : typedLines)
        if (enter(itemsPath, line) == RunOutcome::Failed)
            return RunOutcome::Failed;
    return finish(itemsPath, "");
}

RunOutcome PickRun::runNumbersFile(const std::string& itemsPath, const std::string& numbersPath)
{
    try {
        if (!openFiles(itemsPath, &numbersPath))
            return endSelection();
        m_report.takingStarts();
        if (!m_selection.takeNumbersFile())
            return endSelection();
        m_report.takingEnded();
        return closeSelection();
    } catch (...) {
        const Failure failure = handledFailure();
        m_report.failed(failure);
        reportFailure(failure);
        return endSelection();
    }
}

bool PickRun::takeTypedLine(const std::string& itemsPath, const std::string& typedLine)
{
    if (m_needsOpening && !openFiles(itemsPath, nullptr))
        return false;
    m_report.takingStarts();
    if (!m_selection.takeNumberLine(trimBlanks(typedLine)))
        return false;
    // The items of each Enter go to the system before the next one, so that
    // a full disk is reported at the Enter that met it.
    m_channels.flushAll();
    m_needsOpening = false;
    m_report.takingEnded();
    return true;
}

bool PickRun::openFiles(const std::string& itemsPath, const std::string* numbersPath)
{
    const PathForm form = m_channels.pathForm();
    if (pathMissing(itemsPath, form)) {
        m_report.message({.id = MessageId::PathnameRequiredForItems});
        return false;
    }
    m_selection.openItemsFile(itemsPath, m_outputPath);
    if (numbersPath) {
        if (pathMissing(*numbersPath, form)) {
            m_report.message({.id = MessageId::PathnameRequiredForNumbers});
            return false;
        }
        m_selection.openNumbersFile(*numbersPath);
    }
    m_selection.writeHead();
    return true;
}

// The closing message of a selection, once Pikitems is in place; a write
// failure still pending is reported instead.
RunOutcome PickRun::closeSelection()
{
    m_channels.putOutputsInPlace();
    m_report.message({.id = MessageId::PickOutputFileIs, .arguments = {m_selection.outputPath()}, .closesRun = true});
    m_channels.closeAll();
    return RunOutcome::Succeeded;
}

// A selection ended by a check or a failure: its files are closed, and
// Pikitems is left as it was before the selection.
RunOutcome PickRun::endSelection()
{
    m_channels.closeAll();
    return RunOutcome::Failed;
}

void PickRun::reportFailure(const Failure& failure)
{
    const int kind = failure.kind();
    if (const auto shared = sharedFailureMessage(failure))
        m_report.message(*shared);
    else if (kind == ErrorKind::PathNotFound || kind == ErrorKind::FileNotFound)
        m_report.message(
            {.id = MessageId::CannotFindPath, .arguments = {m_selection.pathOpenedLast()}, .beepFirst = true});
    else
        m_report.message(errorNumberMessage(kind));
}

} // namespace ombrix

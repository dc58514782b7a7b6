#include "core/mix/MixRun.h"

#include "core/common/ChannelTable.h"
#include "core/common/Failure.h"
#include "core/common/FailureMessage.h"
#include "core/common/RunContext.h"
#include "core/common/Blanks.h"
#include "core/mix/MixReport.h"

namespace ombrix {

MixRun::MixRun(RunContext& context, MixReport& report)
    : m_channels(context.channels()), m_report(report), m_merge(m_channels, *this)
{
}

RunResult MixRun::run(const MixSettings& settings)
{
    m_beepPending = false;
    m_result = {};
    try {
        if (!openAndMerge(settings))
            return failed();
        finishRun();
        return m_result;
    } catch (...) {
        const Failure failure = handledFailure();
        m_beepPending = true;
        if (!recipientGaveNoItem(failure))
            return failed(failure);
    }
    // A recipient without an item line: its heading is all it gives, and the
    // donor's items still go to the remainder. The failure's beep is owed to
    // the next message.
    try {
        finishRun();
        return m_result;
    } catch (...) {
        m_beepPending = true;
        return failed(handledFailure());
    }
}

RunResult MixRun::failed()
{
    m_channels.closeAll();
    m_result.outcome = RunOutcome::Failed;
    m_result.outputs.clear();
    m_result.warnings = m_merge.outOfOrderCount();
    return m_result;
}

RunResult MixRun::failed(const Failure& failure)
{
    // A donor without an item line is told as empty whatever failure came.
    const int kind = failure.kind();
    RunMessage said;
    if (const auto shared = sharedFailureMessage(failure))
        said = *shared;
    else if (kind == ErrorKind::BadFileName || kind == ErrorKind::FileNotFound || kind == ErrorKind::PathNotFound)
        said = {.id = MessageId::CannotFindAnInputFile};
    else if (m_merge.donorGaveNoItem())
        said = {.id = MessageId::DonorIsEmpty, .arguments = {m_donorPath}};
    else
        said = errorNumberMessage(kind);
    m_result.failure = m_merge.donorGaveNoItem() && failure.path().empty() ? Failure(kind, m_donorPath) : failure;
    message(said);
    return failed();
}

bool MixRun::openAndMerge(const MixSettings& settings)
{
    m_merge.start();
    // A path typed into a box loses its blanks at the ends; a literal one is
    // a name as it is.
    const bool typed = m_channels.pathForm() == PathForm::Typed;
    m_donorPath = typed ? std::string(trimBlanks(settings.donorPath)) : settings.donorPath;
    if (m_donorPath.empty())
        return stopAt({.id = MessageId::PathnameRequired});
    m_merge.openDonor(m_donorPath);
    const std::string recipPath = typed ? std::string(trimBlanks(settings.recipientPath)) : settings.recipientPath;
    if (recipPath.empty())
        return stopAt({.id = MessageId::PathnameRequired});
    m_report.mergeStarts();
    m_merge.openRecipient(recipPath);
    if (const auto conflict = m_merge.encodingConflict())
        return stopAt(*conflict);
    m_merge.openOutputs(settings.remainderPath, settings.mergedPath);
    m_report.outputsOpen();
    m_merge.copyHeadings();
    m_merge.merge();
    return true;
}

void MixRun::finishRun()
{
    m_merge.copyRemainder();
    m_channels.putOutputsInPlace();
    m_report.mergeEnded();
    m_result = {.outcome = RunOutcome::Succeeded,
                .outputs = {m_merge.mergedName(), m_merge.remainderName()},
                .warnings = m_merge.outOfOrderCount()};
    message({.id = MessageId::MixOutputFilesAre,
             .arguments = {m_merge.mergedName(), m_merge.remainderName()},
             .closesRun = true});
    m_channels.closeAll();
}

bool MixRun::stopAt(const RunMessage& check)
{
    m_result.stoppedBy = check;
    message(check);
    return false;
}

bool MixRun::recipientGaveNoItem(const Failure& failure) const
{
    // Only a read past the end, so that a failed write is never reported as
    // success.
    return failure.kind() == ErrorKind::InputPastEnd && m_merge.recipientRunOut() &&
           !sharedFailureMessage(failure) && !m_merge.donorGaveNoItem();
}

void MixRun::orderWarning(const RunMessage& warning)
{
    // A warning comes with a beep of its own, which stands for any owed.
    m_beepPending = false;
    m_report.orderWarning(warning);
}

void MixRun::message(const RunMessage& message)
{
    if (m_beepPending && !message.beepFirst) {
        RunMessage owed = message;
        owed.beepFirst = true;
        m_report.message(owed);
    } else {
        m_report.message(message);
    }
    m_beepPending = false;
}

} // namespace ombrix

#include "core/mix/MixRun.h"

#include "core/common/ChannelTable.h"
#include "core/common/Failure.h"
#include "core/common/TextRules.h"
#include "core/mix/MixReport.h"

namespace ombrix {

MixRun::MixRun(ChannelTable& channels, MixReport& report)
    : m_channels(channels), m_report(report), m_merge(channels, *this)
{
}

RunOutcome MixRun::run(const MixSettings& settings)
{
    m_resumed = false;
    m_beepPending = false;
    bool atRemainder = false;
    for (;;) {
        try {
            if (!atRemainder && !openAndMerge(settings))
                break;
            return finishRun();
        } catch (...) {
            if (!resumesAfterFailure(handledFailureKind()))
                break;
            atRemainder = true;
        }
    }
    m_channels.closeAll();
    return RunOutcome::Failed;
}

bool MixRun::openAndMerge(const MixSettings& settings)
{
    m_merge.start();
    m_donorPath = trimBlanks(settings.donorPath);
    if (m_donorPath.empty()) {
        tell("Pathname required");
        return false;
    }
    m_merge.openDonor(m_donorPath);
    const std::string recipPath(trimBlanks(settings.recipientPath));
    if (recipPath.empty()) {
        tell("Pathname required");
        return false;
    }
    m_report.mergeStarts();
    m_merge.openRecipient(recipPath);
    if (const std::string conflict = m_merge.encodingConflict(); !conflict.empty()) {
        tell(conflict);
        return false;
    }
    m_merge.openOutputs();
    m_report.outputsOpen();
    m_merge.copyHeadings();
    m_merge.merge();
    return true;
}

RunOutcome MixRun::finishRun()
{
    m_merge.copyRemainder();
    m_channels.putOutputsInPlace();
    m_report.mergeEnded();
    tell("Your output files are " + m_merge.mergedName() + " and " + m_merge.remainderName(), true);
    m_channels.closeAll();
    return RunOutcome::Succeeded;
}

bool MixRun::resumesAfterFailure(int kind)
{
    m_beepPending = true;
    // A donor without an item line is told as empty whatever failure came;
    // going on with the remainder follows only a read past the end, so that
    // a failed write is never reported as success.
    const bool pastEnd = kind == ErrorKind::InputPastEnd;
    if (kind == ErrorKind::BadFileName || kind == ErrorKind::FileNotFound || kind == ErrorKind::PathNotFound) {
        tell("I cannot find an input file");
    } else if (kind == ErrorKind::FileAlreadyOpen) {
        tell("Input or output file already open and cannot be accessed");
    } else if (m_merge.donorGaveNoItem()) {
        tell(m_donorPath + " is empty");
    } else if (pastEnd && m_merge.recipientRunOut() && !m_resumed) {
        // A recipient without an item line: its heading is all it gives.
        m_resumed = true;
        return true;
    } else {
        tell(errorNumberText(kind));
    }
    return false;
}

void MixRun::tell(const std::string& text, bool closesRun) { message({text, false, closesRun}); }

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

#include "core/names/NamesRun.h"

#include "core/common/ChannelTable.h"
#include "core/common/Failure.h"
#include "core/common/FailureMessage.h"
#include "core/common/PageRunChecks.h"
#include "core/common/NumberText.h"
#include "core/names/NamesList.h"

namespace ombrix {

NamesRun::NamesRun(ChannelTable& channels, NamesRunReport& report) : m_channels(channels), m_report(report) {}

RunResult NamesRun::run(const NamesSettings& settings)
{
    // The path is named in a failure report only once it has been read: a
    // names-per-column text out of range fails before that.
    std::string inputPath;
    RunResult result;
    try {
        NamesList list;
        const int listFormat = settings.straightList ? NamesList::StraightList : NamesList::TwoColumn;
        const std::int16_t namesPerColumn = leadingNumberValue(settings.namesPerColumn);
        inputPath = settings.itemsPath;
        const PathForm form = m_channels.pathForm();
        if (const auto problem = pageRunCheckMessage(namesPerColumn, inputPath, form)) {
            result.stoppedBy = *problem;
            m_report.message(*problem);
        } else {
            const std::string outputPath =
                settings.outputPath.empty() ? NamesList::outputPathFor(inputPath, form) : settings.outputPath;
            m_report.writingStarts();
            list.write(m_channels, inputPath, outputPath, listFormat, namesPerColumn);
            m_channels.putOutputsInPlace();
            m_report.writingEnded();
            result = {.outcome = RunOutcome::Succeeded, .outputs = {outputPath}};
            m_report.message({.id = MessageId::OutputFileIs, .arguments = {outputPath}, .closesRun = true});
        }
    } catch (...) {
        const Failure failure = handledFailure();
        result.failure = failure;
        reportFailure(failure, inputPath);
    }
    m_channels.close(2);
    m_channels.close(1);
    return result;
}

void NamesRun::reportFailure(const Failure& failure, const std::string& inputPath)
{
    const int kind = failure.kind();
    if (const auto shared = sharedFailureMessage(failure))
        m_report.message(*shared);
    else if (kind == ErrorKind::PathNotFound || kind == ErrorKind::FileNotFound)
        m_report.message({.id = MessageId::CannotFindInputFile, .arguments = {inputPath}, .beepFirst = true});
    else
        m_report.message(errorNumberMessage(kind));
}

} // namespace ombrix

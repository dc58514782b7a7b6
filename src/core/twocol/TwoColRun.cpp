#include "core/twocol/TwoColRun.h"

#include "core/common/ChannelTable.h"
#include "core/common/Failure.h"
#include "core/common/FailureMessage.h"
#include "core/common/PageRunChecks.h"
#include "core/common/NumberText.h"
#include "core/twocol/TwoColPages.h"

namespace ombrix {

TwoColRun::TwoColRun(ChannelTable& channels, TwoColRunReport& report) : m_channels(channels), m_report(report) {}

RunResult TwoColRun::run(const TwoColSettings& settings)
{
    TwoColPages pages; // counts at 0, no line read yet
    std::string inputPath;
    RunResult result;
    try {
        const std::int16_t namesPerColumn = leadingNumberValue(settings.namesPerColumn);
        inputPath = settings.reportPath;
        const PathForm form = m_channels.pathForm();
        if (const auto problem = pageRunCheckMessage(namesPerColumn, inputPath, form)) {
            result.stoppedBy = *problem;
            m_report.message(*problem);
        } else {
            const std::string outputPath =
                settings.outputPath.empty() ? TwoColPages::outputPathFor(inputPath, form) : settings.outputPath;
            pages.writeHeading(m_channels, inputPath, outputPath, settings.heading, namesPerColumn);
            pages.readNameLines();
            m_report.readingEnded();
            pages.writeClosingLines();
            m_channels.putOutputsInPlace();
            result = {.outcome = RunOutcome::Succeeded, .outputs = {outputPath}};
            m_report.message({.id = MessageId::OutputFileIs, .arguments = {outputPath}, .closesRun = true});
        }
    } catch (...) {
        const Failure failure = handledFailure();
        result.failure = failure;
        const int kind = failure.kind();
        if (const auto shared = sharedFailureMessage(failure))
            m_report.message(*shared);
        else if (kind == ErrorKind::FileNotFound)
            m_report.message({.id = MessageId::CannotFindInputFile, .arguments = {inputPath}, .beepFirst = true});
        else
            m_report.message({.id = MessageId::ErrorNumberLastNameRead,
                              .arguments = {signPlaceNumber(kind), pages.previousNameReadText()},
                              .beepFirst = true});
    }
    m_channels.close(2);
    m_channels.close(1);
    return result;
}

} // namespace ombrix

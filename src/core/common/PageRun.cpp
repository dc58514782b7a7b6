/*
 * Takes a run from its typed texts to a RunResult: the number is read, the checks made, the output
 * path chosen, the subclass writes, and the outputs get their names before the closing message. A
 * check that stops the run fills stoppedBy and a caught exception fills failure, each beside the
 * message sent to the report.
 */
#include "core/common/PageRun.h"

#include "core/common/ChannelTable.h"
#include "core/common/Failure.h"
#include "core/common/FailureMessage.h"
#include "core/common/NumberText.h"
#include "core/common/PageRunChecks.h"
#include "core/common/RunContext.h"

namespace ombrix {

PageRun::PageRun(RunContext& context, RunReport& report)
    : m_context(context), m_channels(context.channels()), m_runReport(report)
{
}

RunResult PageRun::runPages(const std::string& namesPerColumnText, const std::string& typedInputPath,
                            const std::string& typedOutputPath)
{
    // Declared outside the try so that the catch can pass it on; it is still empty there when
    // leadingNumberValue throws.
    std::string inputPath;
    RunResult result;
    try {
        const std::int16_t namesPerColumn = leadingNumberValue(namesPerColumnText);
        inputPath = typedInputPath;
        const PathForm form = m_channels.pathForm();
        if (const auto problem = pageRunCheckMessage(namesPerColumn, inputPath, form)) {
            result.stoppedBy = *problem;
            m_runReport.message(*problem);
        } else {
            const std::string outputPath = typedOutputPath.empty() ? outputBeside(inputPath, form) : typedOutputPath;
            writeOutput(inputPath, outputPath, namesPerColumn);
            m_channels.putOutputsInPlace();
            outputsPutInPlace();
            // Set only after the renames: a throw from writeOutput or putOutputsInPlace leaves the
            // outcome at its default, Failed, and outputs empty.
            result = {.outcome = RunOutcome::Succeeded, .outputs = {outputPath}};
            m_runReport.message({.id = MessageId::OutputFileIs, .arguments = {outputPath}, .closesRun = true});
        }
    } catch (...) {
        const Failure failure = handledFailure();
        result.failure = failure;
        if (const auto shared = sharedFailureMessage(failure))
            m_runReport.message(*shared);
        else
            m_runReport.message(ownFailureMessage(failure, inputPath));
    }
    m_channels.close(2);
    m_channels.close(1);
    return result;
}

} // namespace ombrix

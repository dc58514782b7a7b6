/*
 * Drives one TwoColPages through its heading, name lines and closing lines, and words the failure
 * reports particular to this run. run() puts the pages and the heading in members before runPages,
 * since writeOutput and ownFailureMessage take neither as a parameter.
 */
#include "core/twocol/TwoColRun.h"

#include "core/common/Failure.h"
#include "core/common/FailureMessage.h"
#include "core/common/NumberText.h"
#include "core/common/RunContext.h"

namespace ombrix {

TwoColRun::TwoColRun(RunContext& context, TwoColRunReport& report) : PageRun(context, report), m_report(report) {}

RunResult TwoColRun::run(const TwoColSettings& settings)
{
    // A fresh object for each run, so no counts or last-page flag carry over; kept after a
    // failure, whose report reads its name texts.
    m_pages.emplace();
    m_heading = settings.heading;
    return runPages(settings.namesPerColumn, settings.reportPath, settings.outputPath);
}

std::string TwoColRun::outputBeside(const std::string& inputPath, PathForm form) const
{
    return TwoColPages::outputPathFor(inputPath, form);
}

void TwoColRun::writeOutput(const std::string& inputPath, const std::string& outputPath, std::int16_t namesPerColumn)
{
    m_pages->writeHeading(m_context, inputPath, outputPath, m_heading, namesPerColumn);
    m_pages->readNameLines();
    m_report.readingEnded();
    m_pages->writeClosingLines();
}

RunMessage TwoColRun::ownFailureMessage(const Failure& failure, const std::string& inputPath) const
{
    const int kind = failure.kind();
    if (kind == ErrorKind::FileNotFound)
        return {.id = MessageId::CannotFindInputFile, .arguments = {inputPath}, .beepFirst = true};
    // A failure in handling the third name line shows the second; one in reading the line after it
    // shows the third.
    return {.id = MessageId::ErrorNumberLastNameRead,
            .arguments = {signPlaceNumber(kind), m_pages->previousNameReadText()},
            .beepFirst = true};
}

} // namespace ombrix

#include "core/names/NamesRun.h"

#include "core/common/ChannelTable.h"
#include "core/common/Failure.h"
#include "core/common/PageRunChecks.h"
#include "core/common/TextRules.h"
#include "core/names/NamesList.h"

namespace ombrix {

NamesRun::NamesRun(ChannelTable& channels, NamesRunReport& report) : m_channels(channels), m_report(report) {}

RunOutcome NamesRun::run(const NamesSettings& settings)
{
    // The path is named in a failure report only once it has been read: a
    // names-per-column text out of range fails before that.
    std::string inputPath;
    RunOutcome outcome = RunOutcome::Failed;
    try {
        NamesList list;
        const int listFormat = settings.straightList ? NamesList::StraightList : NamesList::TwoColumn;
        const std::int16_t namesPerColumn = leadingNumberValue(settings.namesPerColumn);
        inputPath = settings.itemsPath;
        const PathForm form = m_channels.pathForm();
        if (const std::string problem = pageRunCheckMessage(namesPerColumn, inputPath, form); !problem.empty()) {
            m_report.message({problem});
        } else {
            const std::string outputPath =
                settings.outputPath.empty() ? NamesList::outputPathFor(inputPath, form) : settings.outputPath;
            m_report.writingStarts();
            list.write(m_channels, inputPath, outputPath, listFormat, namesPerColumn);
            m_channels.putOutputsInPlace();
            m_report.writingEnded();
            m_report.message({"Your output file is: " + outputPath, false, true});
            outcome = RunOutcome::Succeeded;
        }
    } catch (...) {
        const Failure failure = handledFailure();
        m_report.failed(failure);
        reportFailure(failure, inputPath);
    }
    m_channels.close(2);
    m_channels.close(1);
    return outcome;
}

void NamesRun::reportFailure(const Failure& failure, const std::string& inputPath)
{
    const int kind = failure.kind();
    if (!failure.text().empty())
        m_report.message({failure.text(), true});
    else if (kind == ErrorKind::PathNotFound || kind == ErrorKind::FileNotFound)
        m_report.message({"I cannot find input file " + inputPath, true});
    else if (kind == ErrorKind::FileAlreadyOpen)
        m_report.message({"Input or output file already open and cannot be accessed", true});
    else
        m_report.message({errorNumberText(kind), true});
}

} // namespace ombrix

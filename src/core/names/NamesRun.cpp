/*
 * Supplies the steps of a names run that differ from the general page run. run hands the settings
 * to runPages, and the overrides here name the output, write it through a NamesList, pass the
 * progress on to the report and word the failures.
 */
#include "core/names/NamesRun.h"

#include "core/common/Failure.h"
#include "core/common/FailureMessage.h"
#include "core/names/NamesList.h"
#include "core/common/RunContext.h"

namespace ombrix {

NamesRun::NamesRun(RunContext& context, NamesRunReport& report) : PageRun(context, report), m_report(report) {}

RunResult NamesRun::run(const NamesSettings& settings)
{
    // Kept in a member because runPages does not take the list form, and writeOutput needs it
    // later.
    m_straightList = settings.straightList;
    return runPages(settings.namesPerColumn, settings.itemsPath, settings.outputPath);
}

std::string NamesRun::outputBeside(const std::string& inputPath, PathForm form) const
{
    return NamesList::outputPathFor(inputPath, form);
}

void NamesRun::writeOutput(const std::string& inputPath, const std::string& outputPath, std::int16_t namesPerColumn)
{
    m_report.writingStarts();
    NamesList list;
    list.write(m_context, inputPath, outputPath, m_straightList ? NamesList::StraightList : NamesList::TwoColumn,
               namesPerColumn);
}

void NamesRun::outputsPutInPlace() { m_report.writingEnded(); }

RunMessage NamesRun::ownFailureMessage(const Failure& failure, const std::string& inputPath) const
{
    const int kind = failure.kind();
    // Both not-found kinds are reported with the input path; other kinds show their error number.
    if (kind == ErrorKind::PathNotFound || kind == ErrorKind::FileNotFound)
        return {.id = MessageId::CannotFindInputFile, .arguments = {inputPath}, .beepFirst = true};
    return errorNumberMessage(kind);
}

} // namespace ombrix

#pragma once

#include "core/common/PageRun.h"
#include "core/common/RunReport.h"
#include "core/twocol/TwoColPages.h"

#include <optional>

#include <string>

namespace ombrix {

class RunContext;

// What a TwoCol run tells its front end besides its messages.
class TwoColRunReport : public RunReport {
public:
    // Every name line has been read; the closing lines are written next.
    virtual void readingEnded() {}
};

// The values of a TwoCol run as the window's controls hold them.
struct TwoColSettings {
    // txtPathname as typed (UTF-8).
    std::string reportPath;
    // txtHeader as typed (UTF-8).
    std::string heading = "Selected names";
    // txtNamesPerCol as typed.
    std::string namesPerColumn = "60";
    // TwoCol.txt's path; empty: beside the report, as the window writes it.
    std::string outputPath = {};
};

// The whole of a TwoCol run, as OK starts it: the checks, TwoCol.txt written
// beside the report (or where the settings say), and the closing message or
// the failure report. Paths are read in the channels' form. The run's
// channels (1 and 2) are closed when it returns.
class TwoColRun : private PageRun {
public:
    TwoColRun(RunContext& context, TwoColRunReport& report);

    RunResult run(const TwoColSettings& settings);

private:
    std::string outputBeside(const std::string& inputPath, PathForm form) const override;
    void writeOutput(const std::string& inputPath, const std::string& outputPath,
                     std::int16_t namesPerColumn) override;
    RunMessage ownFailureMessage(const Failure& failure, const std::string& inputPath) const override;

    TwoColRunReport& m_report;
    std::string m_heading;
    // The pages of the run under way: counts at 0 and no line read at its start.
    std::optional<TwoColPages> m_pages;
};

} // namespace ombrix

#pragma once

#include "core/common/PageRun.h"
#include "core/common/RunReport.h"

#include <string>

namespace ombrix {

class RunContext;

// What a Names run tells its front end besides its messages.
class NamesRunReport : public RunReport {
public:
    // The checks have passed and the list is about to be written.
    virtual void writingStarts() {}
    // The list is written and flushed; the closing message comes next.
    virtual void writingEnded() {}
};

// The values of a Names run as the window's controls hold them.
struct NamesSettings {
    // txtPathname as typed (UTF-8).
    std::string itemsPath;
    // optLongList chosen, otherwise two-column pages.
    bool straightList = false;
    // txtNamesPerCol as typed.
    std::string namesPerColumn = "60";
    // Names.txt's path; empty: beside the Items file, as the window writes it.
    std::string outputPath = {};
};

// The whole of a Names run, as OK starts it: the checks, Names.txt written
// beside the Items file (or where the settings say), and the closing message
// or the failure report. Paths are read in the channels' form. The run's
// channels (1 and 2) are closed when it returns.
class NamesRun : private PageRun {
public:
    NamesRun(RunContext& context, NamesRunReport& report);

    RunResult run(const NamesSettings& settings);

private:
    std::string outputBeside(const std::string& inputPath, PathForm form) const override;
    void writeOutput(const std::string& inputPath, const std::string& outputPath,
                     std::int16_t namesPerColumn) override;
    void outputsPutInPlace() override;
    RunMessage ownFailureMessage(const Failure& failure, const std::string& inputPath) const override;

    NamesRunReport& m_report;
    bool m_straightList = false;
};

} // namespace ombrix

#pragma once

#include "core/common/RunReport.h"

#include <string>

namespace ombrix {

class ChannelTable;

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
class TwoColRun {
public:
    TwoColRun(ChannelTable& channels, TwoColRunReport& report);

    RunResult run(const TwoColSettings& settings);

private:
    ChannelTable& m_channels;
    TwoColRunReport& m_report;
};

} // namespace ombrix

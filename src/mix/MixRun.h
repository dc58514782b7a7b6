#pragma once

#include "common/RunReport.h"
#include "mix/MixMerge.h"

#include <string>

namespace ombrix {

class ChannelTable;
class MixReport;

// The values of a Mix run as the window's controls hold them (UTF-8, as typed).
struct MixSettings {
    std::string donorPath;
    std::string recipientPath;
};

// The whole of a Mix run, as OK starts it: the checks, the merge, the
// failure handling (a recipient with no item line still gives both outputs)
// and the closing message or the failure report. The run's channels are
// closed when it returns.
class MixRun {
public:
    MixRun(ChannelTable& channels, MixReport& report);

    RunOutcome run(const MixSettings& settings);

    const std::string& mergedName() const { return m_merge.mergedName(); }
    const std::string& remainderName() const { return m_merge.remainderName(); }

private:
    ChannelTable& m_channels;
    MixReport& m_report;
    MixMerge m_merge;
};

} // namespace ombrix

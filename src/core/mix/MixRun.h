#pragma once

#include "core/common/RunReport.h"
#include "core/mix/MixMerge.h"
#include "core/mix/MixReport.h"

#include <string>

namespace ombrix {

class ChannelTable;
class Failure;
class RunContext;

// The values of a Mix run as the window's controls hold them (UTF-8, as typed).
struct MixSettings {
    std::string donorPath;
    std::string recipientPath;
    // The outputs' paths; empty: named after the inputs, as the window names them.
    std::string mergedPath = {};
    std::string remainderPath = {};
};

// The whole of a Mix run, as OK starts it: the checks, the merge, the
// failure handling (a recipient with no item line still gives both outputs)
// and the closing message or the failure report. The run opens its channels
// in the context it is given and closes them before it returns, whatever
// ended it.
//
// The merge reports through the run, so that a failure's beep that a resumed
// run still owes comes before its next message, whichever that is.
class MixRun : private MixReport {
public:
    MixRun(RunContext& context, MixReport& report);

    RunResult run(const MixSettings& settings);

private:
    // The checks of the paths, the inputs and outputs opened, the headings
    // copied and the merge; false when a check ended the run.
    bool openAndMerge(const MixSettings& settings);
    void finishRun();
    // A check that ends the run: its message shown and kept for the result.
    bool stopAt(const RunMessage& check);
    // The end of a run that failed: its channels closed and no outputs.
    RunResult failed();
    // The same after failure, told in its message.
    RunResult failed(const Failure& failure);
    // True when failure is the recipient's read past the end before any item
    // line, after which the run goes on with the remainder.
    bool recipientGaveNoItem(const Failure& failure) const;
    void addOverwritten(const std::string& nameKey) override { m_report.addOverwritten(nameKey); }
    void message(const RunMessage& message) override;
    void orderWarning(const RunMessage& warning) override;

    ChannelTable& m_channels;
    MixReport& m_report;
    MixMerge m_merge;
    std::string m_donorPath;
    RunResult m_result;
    // A failure's beep whose message has not come yet: a run resumed after
    // it sounds it before its next message.
    bool m_beepPending = false;
};

} // namespace ombrix

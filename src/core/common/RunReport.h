#pragma once

#include "core/common/Failure.h"
#include "core/common/RunMessage.h"

#include <optional>
#include <string>
#include <vector>

namespace ombrix {

// How a tool's run ended: with the message that closes a successful run, or
// with a failure (a check that stopped it, or a failure report).
enum class RunOutcome { Succeeded, Failed };

// What a run ended with, for a front end that acts on it rather than on the
// words of its messages (the command line's failure line and --strict). It
// stands for its outcome where only that matters.
struct RunResult {
    RunOutcome outcome = RunOutcome::Failed;
    // The failure that ended the run: its kind, the file it concerns and the
    // system's reason, as the failure report was given them.
    std::optional<Failure> failure = std::nullopt;
    // The check that stopped the run before a failure could (a path left
    // empty, an improper range), as its message.
    std::optional<RunMessage> stoppedBy = std::nullopt;
    // The outputs put in place, as the closing message names them.
    std::vector<std::string> outputs = {};
    // The warnings of the run (an item not found, an item out of order).
    int warnings = 0;

    operator RunOutcome() const { return outcome; }
    bool succeeded() const { return outcome == RunOutcome::Succeeded; }
};

// What every tool's run tells its front end: each message, in order. Each
// tool's own report adds the rows of its lists and the moments at which its
// window changes what it shows; those have empty defaults, so a front end
// that shows no window needs only the messages (and the rows it wants).
class RunReport {
public:
    virtual ~RunReport() = default;
    // The run goes on when this returns (a window returns when OK is pressed).
    virtual void message(const RunMessage& message) = 0;
};

} // namespace ombrix

#pragma once

#include "core/common/MessageId.h"

#include <string>
#include <vector>

namespace ombrix {

class Failure;

// How a tool's run ended: with the message that closes a successful run, or
// with a failure (a check that stopped it, or a failure report).
enum class RunOutcome { Succeeded, Failed };

// One message of a run: what it says as an id with its arguments (paths and
// names as the run holds them, UTF-8 as typed or bytes as given), and how it
// is shown.
struct RunMessage {
    MessageId id = MessageId::OwnText;
    std::vector<std::string> arguments = {};
    // A beep sounded just before the message.
    bool beepFirst = false;
    // The message that closes a successful run ("Your output file is: ...").
    bool closesRun = false;
    // A warning in a run that still succeeds (an item not found, an item out
    // of order).
    bool warning = false;

    // The words the user is shown, from the message catalogue.
    std::string text() const;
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
    // The failure that the run reports next, with the file it concerns.
    virtual void failed(const Failure& /*failure*/) {}
};

} // namespace ombrix

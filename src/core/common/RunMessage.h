#pragma once

#include "core/common/MessageId.h"

#include <string>
#include <vector>

namespace ombrix {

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

} // namespace ombrix

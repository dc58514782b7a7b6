/*
 * Turns a failure into the message to show, either its own or one made from its kind.
 */
#include "core/common/FailureMessage.h"

#include "core/common/Failure.h"
#include "core/common/NumberText.h"

namespace ombrix {

std::optional<RunMessage> sharedFailureMessage(const Failure& failure)
{
    // The failure's own message goes before its kind, and is copied so that the beep can be set.
    if (failure.message()) {
        RunMessage own = *failure.message();
        own.beepFirst = true;
        return own;
    }
    if (failure.kind() == ErrorKind::FileAlreadyOpen)
        return RunMessage{.id = MessageId::FileAlreadyOpen, .beepFirst = true};
    return std::nullopt;
}

RunMessage errorNumberMessage(int kind)
{
    return {.id = MessageId::ErrorNumber, .arguments = {signPlaceNumber(kind)}, .beepFirst = true};
}

} // namespace ombrix

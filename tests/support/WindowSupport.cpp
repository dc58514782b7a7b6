/*
 * Ties message recording to an object's lifetime through static calls to Messages, with no state
 * held here.
 */
#include "support/WindowSupport.h"

#include "windows/common/Messages.h"

namespace ombrix::test {

RecordedMessages::RecordedMessages() { Messages::startRecording(); }
RecordedMessages::~RecordedMessages() { Messages::stopRecording(); }
std::vector<std::string> RecordedMessages::take() { return Messages::takeRecord(); }

} // namespace ombrix::test

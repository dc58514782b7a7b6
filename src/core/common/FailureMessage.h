#pragma once

#include "core/common/RunReport.h"

#include <optional>

namespace ombrix {

class Failure;

// What every tool's failure report shows alike, beep first: a failure's own
// text (a UTF-16 input refused), or an input or output already open (kind
// 55). None for the other failures, which each tool words itself.
std::optional<RunMessage> sharedFailureMessage(const Failure& failure);

// A failure told by its kind's number, beep first.
RunMessage errorNumberMessage(int kind);

} // namespace ombrix

#pragma once

#include "core/common/FilePaths.h"

#include <cstdint>
#include <string>

namespace ombrix {

// The checks that open a run of the two tools that write two-column pages:
// more than 100 names per column, or a missing path (see pathMissing), stops
// the run with its message. Gives that message, or an empty text when both
// checks pass.
std::string pageRunCheckMessage(std::int16_t namesPerColumn, const std::string& inputPath,
                                PathForm form = PathForm::Typed);

} // namespace ombrix

#pragma once

#include "core/common/FilePaths.h"
#include "core/common/RunReport.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ombrix {

// The checks that open a run of the two tools that write two-column pages:
// more than 100 names per column, or a missing path (see pathMissing), stops
// the run with its message. Gives that message, or none when both checks
// pass.
std::optional<RunMessage> pageRunCheckMessage(std::int16_t namesPerColumn, const std::string& inputPath,
                                              PathForm form = PathForm::Typed);

} // namespace ombrix

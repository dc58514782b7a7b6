#pragma once

#include "core/common/FilePaths.h"

#include <string>
#include <string_view>

namespace ombrix {

// The name of a Mix output beside its input: the file part cut after its
// first point and given the extension "new", or "now" when the input's own
// name ends in "new" (in any case), so that an output never bears the name of
// its input. A file part without a point gets ".new".
std::string makeOutputName(std::string_view path, PathForm form = PathForm::Typed);

} // namespace ombrix

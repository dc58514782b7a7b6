#include "core/common/PageRunChecks.h"

namespace ombrix {

std::string pageRunCheckMessage(std::int16_t namesPerColumn, const std::string& inputPath, PathForm form)
{
    if (namesPerColumn > 100)
        return "Names per column must not exceed 100";
    if (pathMissing(inputPath, form))
        return "Pathname required";
    return {};
}

} // namespace ombrix

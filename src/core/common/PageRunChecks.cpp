#include "core/common/PageRunChecks.h"

#include "core/common/TextRules.h"

namespace ombrix {

std::string pageRunCheckMessage(std::int16_t namesPerColumn, const std::string& inputPath)
{
    if (namesPerColumn > 100)
        return "Names per column must not exceed 100";
    if (isBlank(inputPath))
        return "Pathname required";
    return {};
}

} // namespace ombrix

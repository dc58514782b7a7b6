/*
 * Tests the number before the path, so that a run with both wrong reports only the number.
 */
#include "core/common/PageRunChecks.h"

namespace ombrix {

std::optional<RunMessage> pageRunCheckMessage(std::int16_t namesPerColumn, const std::string& inputPath,
                                              PathForm form)
{
    // 100 still passes; 101 stops the run.
    if (namesPerColumn > 100)
        return RunMessage{.id = MessageId::NamesPerColumnOver100};
    if (pathMissing(inputPath, form))
        return RunMessage{.id = MessageId::PathnameRequired};
    return std::nullopt;
}

} // namespace ombrix

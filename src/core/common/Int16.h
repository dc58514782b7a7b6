#pragma once

#include "core/common/Failure.h"

#include <cstdint>

namespace ombrix {

// Counts, item numbers and names per column are signed 16-bit values; a
// result outside that range is an overflow failure.
inline std::int16_t checkedInt16(long long value)
{
    if (value < -32768 || value > 32767)
        throw Failure(ErrorKind::Overflow);
    return static_cast<std::int16_t>(value);
}

} // namespace ombrix

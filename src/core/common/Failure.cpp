#include "core/common/Failure.h"

#include <string>

namespace ombrix {

Failure::Failure(int kind)
    : std::runtime_error("failure of kind " + std::to_string(kind)), m_kind(kind)
{
}

} // namespace ombrix

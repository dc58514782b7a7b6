#include "core/common/Failure.h"

#include <new>
#include <string>

namespace ombrix {

Failure::Failure(int kind)
    : std::runtime_error("failure of kind " + std::to_string(kind)), m_kind(kind)
{
}

int handledFailureKind()
{
    try {
        throw;
    } catch (const Failure& failure) {
        return failure.kind();
    } catch (const std::bad_alloc&) {
        return ErrorKind::OutOfMemory;
    }
}

} // namespace ombrix

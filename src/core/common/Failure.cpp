/*
 * Builds the exception that carries a failure's kind, path, system error and optional message, and
 * turns the exception being handled back into such a value.
 */
#include "core/common/Failure.h"

#include <new>
#include <string>
#include <utility>

namespace ombrix {

Failure::Failure(int kind)
    : std::runtime_error("failure of kind " + std::to_string(kind)), m_kind(kind)
{
}

Failure::Failure(int kind, std::string path, int systemError)
    : Failure(kind)
{
    m_path = std::move(path);
    m_systemError = systemError;
}

Failure Failure::withMessage(int kind, std::string path, RunMessage message, RunMessage reason)
{
    Failure failure(kind, std::move(path));
    failure.m_message = std::move(message);
    failure.m_reason = std::move(reason);
    return failure;
}

Failure handledFailure()
{
    try {
        // Rethrows the current exception to sort it by type; with none being handled, this would
        // end the program.
        throw;
    } catch (const Failure& failure) {
        return failure;
    } catch (const std::bad_alloc&) {
        return Failure(ErrorKind::OutOfMemory);
    }
}

} // namespace ombrix

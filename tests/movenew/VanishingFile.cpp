/*
 * Installs itself as the SystemCalls in use and restores the previous one when destroyed, so
 * overlapping instances must be destroyed in reverse order.
 */
#include "VanishingFile.h"

#include <utility>

namespace ombrix::test {

VanishingFile::VanishingFile(std::string path) : m_path(std::move(path)), m_previous(SystemCalls::install(this)) {}

VanishingFile::~VanishingFile() { SystemCalls::install(m_previous); }

int VanishingFile::renameNoReplace(const std::string& from, const std::string& to)
{
    // The paths must be equal as text.
    if (from == m_path)
        unlink(from);
    return SystemCalls::renameNoReplace(from, to);
}

} // namespace ombrix::test

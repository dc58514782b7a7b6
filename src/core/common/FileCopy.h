#pragma once

#include <sys/types.h>

#include <string>

namespace ombrix {

class SystemCalls;

// Copies the regular file at from to a new file at to (an existing name
// there is refused), gives the copy mode and hands its data to the disk
// before it returns, so that the copy may stand in for the file. A failure
// is thrown as Failure with its kind, and removes what was made of the copy.
void copyToNewFile(SystemCalls& calls, const std::string& from, const std::string& to, mode_t mode);

} // namespace ombrix

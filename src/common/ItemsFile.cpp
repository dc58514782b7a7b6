/*
 * Cuts the name out of an items line.
 */
#include "common/ItemsFile.h"

#include "common/Failure.h"

namespace ombrix {

std::string_view namePortion(std::string_view line)
{
    if (line.size() < 3)
        throw Failure(ErrorKind::InvalidArgument);
    // A line of exactly three characters gives an empty name.
    return line.substr(2, line.size() - 3);
}

} // namespace ombrix

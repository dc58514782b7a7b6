/*
 * Drops a line's first two characters and its last, counting whole characters; a line of three
 * leaves an empty view, not a failure.
 */
#include "core/common/ItemsFile.h"

#include "core/common/CharacterRules.h"
#include "core/common/Failure.h"

namespace ombrix {

std::string_view namePortion(std::string_view line, TextEncoding encoding)
{
    const std::size_t start = characterPrefixSize(line, 2, encoding);
    if (start >= line.size())
        throw Failure(ErrorKind::InvalidArgument);
    return line.substr(start, lastCharacterStart(line, encoding) - start);
}

} // namespace ombrix

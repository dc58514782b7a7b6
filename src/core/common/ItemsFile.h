#pragma once

#include "core/common/CodePage.h"

#include <string_view>

namespace ombrix {

// A line that holds "#" anywhere starts an item.
inline bool isItemLine(std::string_view line) { return line.find('#') != std::string_view::npos; }

// Characters 3 through length-1 of the line, counted in the file's encoding;
// a line of fewer than three characters has no name portion and fails with
// kind 5.
std::string_view namePortion(std::string_view line, TextEncoding encoding);

} // namespace ombrix

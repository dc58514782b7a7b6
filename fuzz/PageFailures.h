#pragma once

#include "core/common/CodePage.h"

#include <functional>
#include <string>

namespace ombrix::fuzz {

// The failure kind that a run of a page tool must end in, worked out from
// its input text (without a byte-order mark) line by line; 0 where it must
// succeed. The first line that breaks a rule decides.
//
// Names: an item line whose trimmed text has fewer than three characters
// holds no name (kind 5), nor, on two-column pages, one of exactly three.
// TwoCol: a name line whose suffix ends in its first ")" has nothing to
// drop after it (kind 5).
// Both: with no page ever full (names per column of 0 or less) the 201st
// name finds no room on the page (kind 9); names per column below -16384
// give a page size beyond 16 bits at the first name that is kept (kind 6).
int namesFailure(const std::string& text, TextEncoding encoding, bool straightList, int namesPerColumn);
int twoColFailure(const std::string& text, int namesPerColumn);

// A whole run's failure from its names per column as typed: kind 6 for a
// value beyond 16 bits, kTooManyPerColumn for more than 100, else what
// inputFailure gives for the value.
inline constexpr int kTooManyPerColumn = -1;
// What inputFailure gives for a UTF-16 file, which is refused on opening.
inline constexpr int kUtf16Refused = -2;
int expectedPageRunFailure(const std::string& namesPerColumn, const std::function<int(int)>& inputFailure);

} // namespace ombrix::fuzz

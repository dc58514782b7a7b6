#pragma once

#include "ToolCases.h"

#include <vector>

namespace ombrix::bench {

// Each tool run through its window, as a user runs it: the launcher the
// program makes, the tool chosen and OK pressed, the paths and values typed,
// the tool's button pressed; timed from that button to the closing message.
// Each is set beside the same run of the core alone, and may take on top of
// that what one real message box takes ("message box", a case of its own):
// the window runs record their messages instead of showing them.
std::vector<ToolCase> windowCases();

} // namespace ombrix::bench

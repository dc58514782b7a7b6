#pragma once

#include "core/tools/ToolList.h"

#include <vector>

namespace ombrix {

// What makes one help window: its caption, the launcher menu entry that shows
// it, its place and size and those of its two controls (twips), and its text,
// as the tool list holds them.
struct HelpDefinition : ToolHelp {};

// The five help windows in the order of the Help menu.
const std::vector<HelpDefinition>& helpDefinitions();

} // namespace ombrix

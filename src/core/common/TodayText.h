#pragma once

#include <string>

namespace ombrix {

// The current date in the system's short date form (UTF-8). Tests can fix
// the text so that output files compare byte for byte.
std::string todayText();
void setTodayTextForTesting(const std::string& text);
void clearTodayTextForTesting();

} // namespace ombrix

#pragma once

#include <string>

namespace ombrix {

// The date in the headings, in the system's short date form (UTF-8): today's,
// or, when SOURCE_DATE_EPOCH holds a whole number of seconds since 1970 (the
// reproducible-builds convention), that moment's date in UTC, so that a run
// gives the same bytes on any day. Tests can fix the text so that output
// files compare byte for byte.
std::string todayText();
void setTodayTextForTesting(const std::string& text);
void clearTodayTextForTesting();

} // namespace ombrix

#pragma once

#include <string>

namespace ombrix {

// Where a run's headings take their date from. The real clock gives the date
// in the system's short date form (UTF-8): today's, or, when
// SOURCE_DATE_EPOCH holds a whole number of seconds since 1970 (the
// reproducible-builds convention), that moment's date in UTC, so that a run
// gives the same bytes on any day. A test hands its runs a clock of its own
// that gives a fixed text, so that output files compare byte for byte.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::string todayText() const;

    // The real clock, which keeps nothing and cannot be replaced.
    static const Clock& real();
};

} // namespace ombrix

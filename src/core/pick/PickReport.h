#pragma once

#include "core/common/RunReport.h"

#include <string_view>

namespace ombrix {

// What a Pick selection tells its front end besides its messages.
class PickReport : public RunReport {
public:
    // One row of the list of items selected (UTF-8).
    virtual void addListEntry(std::string_view entry) = 0;
    // The files are open and the numbers (a typed line, or the numbers file)
    // are about to be taken.
    virtual void takingStarts() {}
    // The numbers have been taken; the selection goes on.
    virtual void takingEnded() {}
    // Finish: every typed line is taken and the selection closes next.
    virtual void finishing() {}
};

} // namespace ombrix

#pragma once

#include "core/common/RunReport.h"

#include <string>

namespace ombrix {

// What a Mix run tells its front end besides its messages.
class MixReport : public RunReport {
public:
    // The name key (UTF-8) of a recipient item that a donor item has just
    // replaced, in the order of the replacements.
    virtual void addOverwritten(const std::string& nameKey) = 0;
    // A name out of order (the warning and its beep); a front end may show
    // it as any other message, as it does unless it overrides this.
    virtual void orderWarning(const RunMessage& warning) { message(warning); }
    // Both paths are given; the recipient is opened next.
    virtual void mergeStarts() {}
    // The outputs are open; the headings and items are copied next.
    virtual void outputsOpen() {}
    // Both outputs are written and flushed; the closing message comes next.
    virtual void mergeEnded() {}
};

} // namespace ombrix

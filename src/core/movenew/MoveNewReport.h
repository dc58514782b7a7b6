#pragma once

#include "core/common/RunReport.h"
#include "core/movenew/TargetQuestion.h"

#include <string>

namespace ombrix {

// What a MoveNew run tells its front end besides its messages: the rows of
// the three result lists, the start of the installation, and the
// choose-target question.
class MoveNewReport : public RunReport {
public:
    enum class List { New, Mid, Old };

    virtual void appendRow(List list, const std::string& text) = 0;
    virtual void clearRows(List list) = 0;
    // The folder holds .new files; from here on the run cannot be started again.
    virtual void installStarting() {}
    // FILE.NEW was found without FILE: returns the entry to install it as,
    // one of question.choices (the base name, a .new name, which leaves the
    // file as it is, or a name of the folder listing).
    virtual std::string chooseTarget(const TargetQuestion& question) = 0;
};

} // namespace ombrix

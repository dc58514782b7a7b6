#pragma once

#include <string>

namespace ombrix {

// What a MoveNew run tells its window: the rows of the three result lists,
// the start of the installation, and the choose-target question.
class MoveNewDisplay {
public:
    enum class List { New, Mid, Old };

    virtual ~MoveNewDisplay() = default;

    virtual void appendRow(List list, const std::string& text) = 0;
    virtual void clearRows(List list) = 0;
    // The folder holds .new files; from here on the run cannot be started again.
    virtual void installStarting() = 0;
    // FILE.NEW was found without FILE: asks which entry to install it as and
    // returns the entry picked (the base name, a .new name, or a name of the
    // folder listing).
    virtual std::string chooseTarget(const std::string& baseName) = 0;
};

} // namespace ombrix

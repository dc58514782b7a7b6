#pragma once

#include <string>
#include <string_view>

namespace ombrix {

// What a Pick selection tells the window while it works.
class PickReport {
public:
    virtual ~PickReport() = default;
    // One row of the list of items selected, as bytes of the Items file.
    virtual void addListEntry(std::string_view entry) = 0;
    // A message box (UTF-8 text); the selection resumes after its OK.
    virtual void showMessage(const std::string& text) = 0;
};

} // namespace ombrix

#pragma once

#include <string>

namespace ombrix {

// What a Mix run tells its window while it goes on.
class MixReport {
public:
    virtual ~MixReport() = default;
    // The name key (UTF-8) of a recipient item that a donor item has just
    // replaced; shown at once, in the order of the replacements.
    virtual void addOverwritten(const std::string& nameKey) = 0;
};

} // namespace ombrix

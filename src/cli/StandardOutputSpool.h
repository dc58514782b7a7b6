#pragma once

#include "core/common/TemporaryFiles.h"

#include <string>

namespace ombrix {

// An output that goes to standard output ("-o -"). The run writes it as it
// writes every output (into a temporary file that takes its name only when
// the run succeeds), under a hidden temporary name of this process in the
// temporary folder; once the run has succeeded the file is opened, removed
// and copied to standard output. Nothing of it stays on disk: a failed run
// leaves none, a signal that ends the program removes it, and a later run
// removes one that a killed process left.
class StandardOutputSpool {
public:
    StandardOutputSpool();
    ~StandardOutputSpool();
    StandardOutputSpool(const StandardOutputSpool&) = delete;
    StandardOutputSpool& operator=(const StandardOutputSpool&) = delete;

    // The path the run writes to.
    const std::string& path() const { return m_path; }
    // Copies what the run put in place to standard output, removing the
    // file first; a read failure is a CommandRefusal.
    void copyToStandardOutput();

private:
    std::string m_path;
    WatchedTemporary m_watched;
};

} // namespace ombrix

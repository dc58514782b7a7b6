#pragma once

#include <string>

namespace ombrix {

// An output that goes to standard output ("-o -"). The run writes it as it
// writes every output (into a temporary file, put in place only when the run
// succeeds), under its usual name in a private folder made for it; once the
// run has succeeded it is copied to standard output. The folder and what is
// in it go when the spool does, so a failed run prints nothing of it.
class StandardOutputSpool {
public:
    // fileName: the output's usual name (Names.txt). A folder that cannot be
    // made is a CommandRefusal naming the folder it was to be made in.
    explicit StandardOutputSpool(const std::string& fileName);
    ~StandardOutputSpool();
    StandardOutputSpool(const StandardOutputSpool&) = delete;
    StandardOutputSpool& operator=(const StandardOutputSpool&) = delete;

    // The path the run writes to.
    const std::string& path() const { return m_path; }
    // Copies what the run put in place to standard output; a read failure
    // is a CommandRefusal.
    void copyToStandardOutput() const;

private:
    std::string m_folder;
    std::string m_path;
};

} // namespace ombrix

#pragma once

#include "common/SystemCalls.h"

#include <string>

namespace ombrix::test {

// The file-system seam with one fault: the file at a path is deleted just
// before the program renames it, as if another program had taken it away
// after the folder was listed. Installed while it lives.
class VanishingFile : public SystemCalls {
public:
    explicit VanishingFile(std::string path);
    ~VanishingFile() override;
    VanishingFile(const VanishingFile&) = delete;
    VanishingFile& operator=(const VanishingFile&) = delete;

    int renameNoReplace(const std::string& from, const std::string& to) override;

private:
    std::string m_path;
    SystemCalls* m_previous;
};

} // namespace ombrix::test

#pragma once

#include "core/common/EncodingDetector.h"
#include "core/common/LineEnd.h"
#include "core/common/Windows1252Fit.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ombrix {

class SystemCalls;

// Passes over an open file that do not move its reading position, each block
// read at its own offset: the checks that take the whole file (its form and
// first line end when it is opened, its fit for Windows-1252), and the
// middle of a long line copied from the file again.
class FilePass {
public:
    static constexpr std::size_t kBlock = 128 * 1024;

    FilePass(SystemCalls& sys, int fd, const std::string& native) : m_sys(sys), m_fd(fd), m_native(native) {}

    // Hands the file from offset on to take, block by block, read into block
    // (kBlock bytes), until take says no more or the file ends. Failures are
    // thrown as Failure with their kind.
    void run(unsigned long long offset, char* block, const std::function<bool(std::string_view)>& take);

    // What one pass from the start decides before any line is read: the
    // file's form (see EncodingDetector), and its first line end if the
    // pass met one. A pass that a byte-order mark ended early stopped at
    // passedTo; otherwise it read the whole file (wholeFile).
    struct Opening {
        TextForm form;
        std::optional<LineEnd> firstLineEnd;
        bool wholeFile = false;
        unsigned long long passedTo = 0;
    };
    Opening open(char* block);

    // The line end that the first CR or LF from offset on makes, if any.
    std::optional<LineEnd> firstLineEnd(unsigned long long offset, char* block);

    // Where a UTF-8 text from textStart on first holds what Windows-1252
    // cannot (see Windows1252Fit), if anywhere.
    std::optional<Windows1252Lack> windows1252Lack(unsigned long long textStart);

private:
    SystemCalls& m_sys;
    int m_fd;
    const std::string& m_native;
};

} // namespace ombrix

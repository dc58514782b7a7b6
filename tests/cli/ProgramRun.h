#pragma once

#include <map>
#include <string>
#include <vector>

namespace ombrix::test {

// What the program printed and how it ended, run as a child process.
struct ProgramResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline constexpr const char* kOpenPipe = "<open pipe>";

struct ProgramOptions {
    static ProgramOptions in(std::string folder)
    {
        ProgramOptions options;
        options.folder = std::move(folder);
        return options;
    }
    static ProgramOptions reading(std::string input)
    {
        ProgramOptions options;
        options.input = std::move(input);
        return options;
    }

    // The child's working folder; empty: the test's.
    std::string folder;
    // The file its standard input reads; empty: /dev/null; kOpenPipe: a
    // pipe that stays open and never brings anything.
    std::string input;
    // Set in the child's environment besides the test's own.
    std::map<std::string, std::string> environment;
    // Another copy of the program; empty: the one built.
    std::string program;
};

// Runs the built ombrixutils with these arguments and waits for it. The child
// has no display: DISPLAY and WAYLAND_DISPLAY are unset, and the platform
// named in QT_QPA_PLATFORM does not exist, so that a child that tried to load
// a platform plugin would fail.
ProgramResult runProgram(const std::vector<std::string>& arguments, const ProgramOptions& options = {});

} // namespace ombrix::test

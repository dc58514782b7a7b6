#pragma once

#include <map>
#include <string>
#include <vector>

namespace ombrix::test {

// What the program printed and how it ended, run as a child process.
struct ProgramResult {
    // The exit status; -1 when the child was ended by a signal (signal
    // then names it) or did not end.
    int status = -1;
    int signal = 0;
    std::string out;
    std::string err;
};

inline constexpr const char* kOpenPipe = "<open pipe>";
// As ProgramOptions::output: the child starts with its standard output
// closed, or writing to a pipe whose reader has gone.
inline constexpr const char* kClosedStream = "<closed>";
inline constexpr const char* kBrokenPipe = "<broken pipe>";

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
    // The bytes its standard input reads from a pipe, which then ends; used
    // in place of input when not empty.
    std::string inputBytes;
    // The file its standard output writes (such as /dev/full); empty: a pipe
    // the test reads; kClosedStream, kBrokenPipe.
    std::string output;
    // Set in the child's environment besides the test's own.
    std::map<std::string, std::string> environment;
    // The child's environment is the variables of environment alone, as
    // "env -i" gives it.
    bool onlyTheseVariables = false;
    // The child runs as the unprivileged user "nobody" where the test runs
    // as root, so that permissions hold for it.
    bool unprivileged = false;
    // Another copy of the program; empty: the one built.
    std::string program;
};

// Runs the built ombrixutils with these arguments (bytes, passed as they are)
// and waits for it. The child has no display: DISPLAY and WAYLAND_DISPLAY are
// unset, and the platform named in QT_QPA_PLATFORM does not exist, so that a
// child that tried to load a platform plugin would fail.
ProgramResult runProgram(const std::vector<std::string>& arguments, const ProgramOptions& options = {});

} // namespace ombrix::test

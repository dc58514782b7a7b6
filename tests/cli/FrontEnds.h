#pragma once

#include "support/FolderFixture.h"
#include "support/ToolRuns.h"

#include <functional>
#include <string>
#include <vector>

namespace ombrix::test {

// One run of a tool, made once through its window (offscreen) and once through
// the command line (a child process), each on the same folder as it was before.
struct FrontEndCase {
    std::string title;
    // The test folder before the run.
    std::vector<FixtureFile> files;
    // Drives the window on the folder; gives the messages it showed ("\a" for
    // a beep before the next one).
    std::function<std::vector<std::string>(ToolRuns& runs, const std::string& folder)> window;
    // The command's arguments for the folder.
    std::function<std::vector<std::string>(const std::string& folder)> command;
    // The command's exit status: 0 when the run reached its closing message
    // (or, for MoveNew, its end), 1 when it ended with a failure.
    int status = 0;
    // The rows the window's lists hold afterwards, as the command prints them
    // with --verbose; none when empty.
    std::function<std::string(ToolRuns& runs)> rows;
    // A successful run ends with a closing message (every tool but MoveNew).
    bool closes = true;
    // The line a failed run adds on the command line after the window's
    // messages ("<dir>" in it stands for the test folder); none when empty.
    std::string failureLine = {};
};

// The case with the line its failed run adds on the command line.
FrontEndCase failingWith(FrontEndCase c, std::string failureLine);

// The same files come out of both, byte for byte and with the same access;
// the command prints the window's messages in the same order, the closing
// one on standard output and every other on standard error, then the failure
// line where the run failed, and its rows.
void expectSameThroughBothFrontEnds(const FrontEndCase& c);

// Each row of a list box as a line.
std::string rowLines(QWidget& window, const char* list);

} // namespace ombrix::test

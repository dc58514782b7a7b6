/*
 * Runs one case through a tool's window and through the command, on the same folder path rebuilt
 * in between, and compares the files, messages and rows. runBoth describes the folder after the
 * window's run and leaves the command's result in place, so that expectSameThroughBothFrontEnds
 * can describe that one itself. The window's messages are then sorted into the two streams on
 * which the command has to print them.
 */
#include "FrontEnds.h"

#include "ProgramRun.h"
#include "cli/ConsoleOutput.h"
#include "core/common/Clock.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ombrix::test {

namespace {

// Empties the folder, read-only files and sub-folders included.
void emptyFolder(const std::string& folder)
{
    namespace fs = std::filesystem;
    // The iterator hands out a folder before it goes into it, so adding the owner's rights here
    // also opens a sub-folder that could not be read until now.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
    // The folder itself stays, so the command's run gets the same path as the window's, and
    // messages that hold the path can be compared.
    for (const auto& entry : fs::directory_iterator(folder))
        fs::remove_all(entry.path());
}

struct Outcome {
    std::string folder;
    std::vector<std::string> messages;
    std::string rows;
    ProgramResult command;
};

Outcome runBoth(const FrontEndCase& c, const std::string& folder)
{
    Outcome outcome;
    buildFolder(folder, c.files);
    {
        // The block ends the windows' lifetime before the folder is described. The rows have to be
        // read inside it, after the run, while the lists still exist.
        ToolRuns runs;
        outcome.messages = c.window(runs, folder);
        if (c.rows)
            outcome.rows = c.rows(runs);
    }
    outcome.folder = describeFolder(folder);
    emptyFolder(folder);
    buildFolder(folder, c.files);
    outcome.command = runProgram(c.command(folder));
    return outcome;
}

} // namespace

void expectSameThroughBothFrontEnds(const FrontEndCase& c)
{
    SCOPED_TRACE(c.title);
    TempDir dir;
    // The outputs hold the date: a case that ran across midnight runs again.
    std::string day = Clock::real().todayText();
    Outcome outcome = runBoth(c, dir.path());
    if (Clock::real().todayText() != day) {
        // buildFolder has to start from an empty folder again, because the first attempt left the
        // command's files there.
        emptyFolder(dir.path());
        day = Clock::real().todayText();
        outcome = runBoth(c, dir.path());
    }
    const ProgramResult& command = outcome.command;
    EXPECT_EQ(command.status, c.status) << command.err;
    EXPECT_BYTES_EQ(outcome.folder, describeFolder(dir.path()));

    std::vector<std::string> shown;
    // A beep is recorded as a message of its own but has no line in the command's output.
    for (const std::string& message : outcome.messages)
        if (message != "\a")
            shown.push_back(message);
    std::string out = outcome.rows;
    // Only a successful run has a closing message, and it is the last one shown. It goes to
    // standard output after the rows; what is left in shown belongs to standard error.
    if (c.status == 0 && c.closes) {
        ASSERT_FALSE(shown.empty());
        out += messageLines(shown.back());
        shown.pop_back();
    }
    std::string err;
    for (const std::string& message : shown)
        err += messageLines(message);
    if (!c.failureLine.empty()) {
        std::string line = c.failureLine;
        // Replaces each "<dir>", since one line may name several files: Mix's refusal of a stray
        // byte holds it three times.
        for (std::size_t at = line.find("<dir>"); at != std::string::npos; at = line.find("<dir>", at))
            line.replace(at, 5, dir.path());
        err += line + "\n";
    }
    EXPECT_BYTES_EQ(out, command.out);
    EXPECT_BYTES_EQ(err, command.err);
}

FrontEndCase failingWith(FrontEndCase c, std::string failureLine)
{
    // Only the line is set. The status stays as the case was built, so callers pass 1 there
    // themselves.
    c.failureLine = std::move(failureLine);
    return c;
}

std::string rowLines(QWidget& window, const char* list)
{
    std::string lines;
    for (const std::string& row : listRows(window, list))
        lines += row + "\n";
    return lines;
}

} // namespace ombrix::test

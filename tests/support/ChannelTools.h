#pragma once

#include "support/ToolRuns.h"

#include <functional>
#include <string>
#include <vector>

namespace ombrix::test {

// What the robustness tables need to know of a tool that reads and writes
// text files on channels: its input and output files in a folder, inputs of
// any size, how a run is started, and what it reports.
struct ChannelTool {
    using Paths = std::vector<std::string>;

    const char* name;
    std::vector<std::string> inputs;   // file names of its inputs
    std::vector<std::string> outputs;  // file names of what it writes beside them
    std::size_t inputsBeforeOutputs;   // how many inputs it opens before it makes the outputs
    // The content of input i holding n items or names, every one in order.
    std::function<std::string(int i, int n)> input;
    // Runs the tool on the inputs at these typed paths; gives the messages.
    std::function<std::vector<std::string>(ToolRuns&, const Paths& typed)> run;
    // The messages of a run that worked, and of one that failed with kind at
    // the typed path `at`; kAnyLine in a message stands for a line of the
    // input named there.
    std::function<std::vector<std::string>(const Paths& typed)> success;
    std::function<std::vector<std::string>(int kind, const std::string& at)> failure;
};

inline constexpr const char* kAnyLine = "<any line>";
// The messages are the ones expected, where kAnyLine matches any text
// without a line break.
::testing::AssertionResult reportMatches(const std::vector<std::string>& expected,
                                         const std::vector<std::string>& actual);

// Names, TwoCol, Mix, and Pick with its numbers from a file.
const std::vector<ChannelTool>& channelTools();

// Writes a tool's inputs of n items each into the folder; gives their paths.
ChannelTool::Paths writeInputs(const ChannelTool& tool, const std::string& folder, int n);

} // namespace ombrix::test

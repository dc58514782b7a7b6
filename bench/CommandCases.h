#pragma once

#include "corpus/CorpusLayout.h"

#include <functional>
#include <string>
#include <vector>

namespace ombrix::bench {

// One command of the program's command line, timed as a whole process started
// fresh (`ombrixutils names ...`), beside the gawk peer doing the same job as
// a whole process on the same corpus.
struct CommandCase {
    std::string name;
    // The program's arguments after its name.
    std::function<std::vector<std::string>(const CorpusLayout&)> arguments;
    // gawk's arguments (its output goes to a file in the corpus folder).
    std::function<std::vector<std::string>(const CorpusLayout&)> peerArguments;
};

std::vector<CommandCase> commandCases();

// The program, as built beside the benchmarks.
std::string programPath();

} // namespace ombrix::bench

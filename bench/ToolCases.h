#pragma once

#include "corpus/CorpusLayout.h"

#include <functional>
#include <string>
#include <vector>

namespace ombrix::bench {

// One thing the benchmark times: a tool's real processing code run once on a
// corpus (in a child process of its own), with what it is set beside.
struct ToolCase {
    std::string name;
    std::string tool;
    // Runs under the offscreen platform with the program's windows.
    bool windows = false;
    std::function<void(const CorpusLayout&)> run;
    // The floor: these inputs copied by cat into the corpus folder.
    std::function<std::vector<std::string>(const CorpusLayout&)> floorInputs;
    // The peer: gawk's arguments (its output goes to a file in the folder).
    std::function<std::vector<std::string>(const CorpusLayout&)> peerArguments;
    // On the large corpus at most 2x the floor and 3x faster than the peer.
    bool ioTargets = false;
    // At most relativeLimit times the case named relativeTo, plus the time of
    // the case named allowance on the same platform, if any.
    std::string relativeTo;
    double relativeLimit = 0;
    std::string allowance;
    // Why the flat-memory target does not apply; empty: it applies.
    std::string memoryNote;
    // The files a run writes. Before the run they are removed (by the
    // benchmark, before its sync and the child's start), so that every run
    // makes new files, which need no sync before their rename, as cat, the
    // read/write floor and gawk make theirs; with earlierOutputs an earlier
    // file stands under each name instead (the last run's, or a short one),
    // so that the run pays for handing its data to the disk before it
    // replaces it.
    std::function<std::vector<std::string>(const CorpusLayout&)> outputs;
    bool earlierOutputs = false;
    // Also run on the inputs that end in a 2 GB line, in the same flat
    // memory and under 64 MB (without floor or peer: gawk holds a line whole).
    bool longLine = false;
};

// The tools' cores alone, each case a whole run as a window or the command
// line starts it; they run in ombrix_bench_core, which links no window code.
std::vector<ToolCase> toolCases();
const ToolCase* findToolCase(const std::string& name);

// The outputs of a case that the benchmark removes before each run: all of
// them, unless the case runs with earlier outputs.
std::vector<std::string> removedBeforeRun(const ToolCase& toolCase, const CorpusLayout& corpus);

// The child side of a case: one run on the corpus of that size, its time
// printed in nanoseconds; 1 when the run failed.
int timeOneRun(const ToolCase& toolCase, const std::string& size, const std::string& root);

} // namespace ombrix::bench

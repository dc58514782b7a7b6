#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ombrix::bench {

// One program run in a process of its own, so that its peak memory is its
// own: the wall time from just before the fork to its exit, its peak
// resident set (getrusage of that child alone) and what it printed.
struct ChildRun {
    long long startNs = 0;
    long long wallNs = 0;
    long peakKb = 0;
    int exitCode = -1;
    std::string output;
};

struct ChildOptions {
    // Where the child's standard output goes; empty: captured in output. It
    // is written as a new file: the one of the run before is removed first.
    std::string stdoutPath;
    // The outputs the child writes itself, removed first for the same reason.
    std::vector<std::string> removedFirst;
    // Variables set for the child only.
    std::vector<std::pair<std::string, std::string>> environment;
};

ChildRun runChild(const std::vector<std::string>& argv, const ChildOptions& options = {});

// The clock that the benchmark and its children share (CLOCK_MONOTONIC).
long long monotonicNs();

double median(std::vector<double> values);

} // namespace ombrix::bench

#include "support/ParallelCheck.h"

#include "support/ChildProcess.h"

#include <algorithm>
#include <limits>
#include <thread>

namespace ombrix::bench {

namespace {

void busyWork()
{
    volatile unsigned long sum = 0;
    for (unsigned long i = 0; i < 40000000UL; ++i)
        sum = sum + i;
}

} // namespace

double twoThreadSlowdown()
{
    // The lowest time of three tries for each way, so that a moment's load
    // elsewhere counts in neither: a ratio taken within one try falls below
    // 1 when only its one-thread run was slowed.
    long long bestOne = std::numeric_limits<long long>::max();
    long long bestTwo = std::numeric_limits<long long>::max();
    for (int attempt = 0; attempt < 3; ++attempt) {
        const long long start = monotonicNs();
        busyWork();
        bestOne = std::min(bestOne, monotonicNs() - start);
        const long long again = monotonicNs();
        std::thread other(busyWork);
        busyWork();
        other.join();
        bestTwo = std::min(bestTwo, monotonicNs() - again);
    }
    return static_cast<double>(bestTwo) / static_cast<double>(bestOne);
}

} // namespace ombrix::bench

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
    // The lowest of three tries, so that a moment's load elsewhere does not count.
    double best = std::numeric_limits<double>::infinity();
    for (int attempt = 0; attempt < 3; ++attempt) {
        const long long start = monotonicNs();
        busyWork();
        const long long one = monotonicNs() - start;
        const long long again = monotonicNs();
        std::thread other(busyWork);
        busyWork();
        other.join();
        const long long two = monotonicNs() - again;
        best = std::min(best, static_cast<double>(two) / static_cast<double>(one));
    }
    return best;
}

} // namespace ombrix::bench

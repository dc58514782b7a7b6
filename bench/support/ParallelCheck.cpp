#include "support/ParallelCheck.h"

#include "support/ChildProcess.h"

#include <algorithm>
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
    double best = 0;
    // The lowest of three tries, so that a moment's load elsewhere does not count.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const long long start = monotonicNs();
        busyWork();
        const long long one = monotonicNs() - start;
        const long long again = monotonicNs();
        std::thread other(busyWork);
        busyWork();
        other.join();
        const long long two = monotonicNs() - again;
        const double slowdown = static_cast<double>(two) / static_cast<double>(one);
        best = attempt == 0 ? slowdown : std::min(best, slowdown);
    }
    return best;
}

} // namespace ombrix::bench

/*
 * Keeps one start and one stop time for the whole process, shared by all callers.
 */
#include "support/BenchClock.h"

#include "support/ChildProcess.h"

namespace ombrix::bench {

namespace {
long long g_start = 0;
long long g_stop = 0;
} // namespace

void BenchClock::begin()
{
    g_start = monotonicNs();
    g_stop = 0;
}

void BenchClock::restart() { begin(); }

void BenchClock::stop() { g_stop = monotonicNs(); }

// A stop of 0 means still running.
long long BenchClock::elapsedNs() { return (g_stop ? g_stop : monotonicNs()) - g_start; }

} // namespace ombrix::bench

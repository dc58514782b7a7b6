#pragma once

namespace ombrix::bench {

// The time one run of a case takes: from the start of the case to its end,
// unless the case marks the part to be timed itself (restart, then stop), to
// leave out preparing its input and cleaning up.
class BenchClock {
public:
    static void begin();
    static void restart();
    static void stop();
    // Nanoseconds from the last begin or restart to stop (or to now).
    static long long elapsedNs();
};

} // namespace ombrix::bench

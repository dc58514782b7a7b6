#pragma once

class QApplication;

namespace ombrix::bench {

// Watches for the first window of the program to be exposed. Once the event
// loop has handled that expose (so the first frame has been painted and
// handed to the platform), prints the moment on CLOCK_MONOTONIC in
// nanoseconds and ends the process at once: tearing down is no part of
// start-up. Installed before the window is made, it changes nothing else.
void stampFirstExposure(QApplication& app);

} // namespace ombrix::bench

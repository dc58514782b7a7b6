#pragma once

namespace ombrix::bench {

// How much longer the same busy work takes on two threads at once than on
// one: about 1 where two cores run side by side, about 2 where the machine
// gives the process one core's time, however many processors it shows.
double twoThreadSlowdown();

} // namespace ombrix::bench

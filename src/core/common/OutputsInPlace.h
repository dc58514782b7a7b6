#pragma once

#include <vector>

namespace ombrix {

class OutputChannel;
class SystemCalls;

// Puts the outputs of a run in place together: either every one of them
// takes its name, or none does and every earlier file under their names is
// as it was. Whatever may fail before a name changes is done first for all
// (OutputChannel::makeReady); then the earlier files of all but the last
// output are kept under hidden names (a second hard link, or a synced copy
// where the file system refuses links) while the outputs take their names
// one by one, and put back if a later one fails. Last, the folders are
// synced, so that the renames outlast a power cut. Only a kill between two
// renames, a moment of microseconds, can leave the outputs of two runs.
void putInPlaceTogether(SystemCalls& calls, const std::vector<OutputChannel*>& outputs);

} // namespace ombrix

#pragma once

#include "core/common/LineBuffer.h"

namespace ombrix {

class OutputChannel;

// The fast paths of a read that looks for a line holding a mark: the whole
// lines from the reading position up to stop (the first mark in the buffer,
// or its end) are passed over or copied at once rather than line by line.
// The line that holds stop, and a CR at the buffer's end whose LF may lie in
// the next block, are left to the reader.

// Moves the reading position past those lines.
void passWholeLines(LineBuffer& buffer, const char* stop);
// Writes those lines to out, each as OutputChannel::writeLine writes it.
void copyWholeLines(LineBuffer& buffer, OutputChannel& out, const char* stop);

} // namespace ombrix

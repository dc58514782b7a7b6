#pragma once

#include "core/common/RunReport.h"

#include <string>
#include <string_view>

namespace ombrix {

// The command line's two streams. Text is UTF-8; what reaches the terminal
// is always printable (see printable), so a name read from a user's file
// cannot send escape sequences to it. Standard output is flushed before
// anything goes to standard error, so that on a terminal both keep the order
// in which they were written. A failed write is remembered and reported by
// closeStandardStreams.
void printOut(std::string_view text);
void printError(std::string_view text);
// Bytes as they are, for an output file written to standard output.
void writeOutBytes(std::string_view bytes);

// Bytes made safe to print: valid UTF-8 stays as it is, a byte that is no
// part of valid UTF-8 becomes \xe9 (its hex value), and C0 and C1 control
// characters (tab aside, and LF where keepLineBreaks) become \x1b and the like.
std::string printable(std::string_view bytes, bool keepLineBreaks = false);

// Run first: a standard stream the program was started without is held open
// on /dev/null, so that no file the run opens can take its number, and a
// write to a missing standard output is a write error.
void guardStandardStreams();

// Run last: flushes and closes standard output and standard error, as a
// command-line tool must before it exits. Gives status, or 1 after printing
// "ombrixutils: write error: REASON" when a write to either failed.
int closeStandardStreams(int status);

// A message as lines: each line break a box would show (CR LF, a lone CR,
// a lone LF) ends a line, and so does the end of the message.
std::string messageLines(const std::string& text);

// A run's message as its lines: on standard output where toOutput (the one
// that closes a successful run, unless an output goes there), else on
// standard error. A beep is not sounded.
void printMessage(const std::string& text, bool toOutput);

} // namespace ombrix

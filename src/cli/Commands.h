#pragma once

#include <QStringList>

namespace ombrix {

// Each command's usage, its lines apart by a line break and the indent of
// "Usage: ", without "Usage: " itself.
inline constexpr const char* kNamesUsage = "ombrixutils names [--straight-list] [--per-column N] ITEMS";
inline constexpr const char* kTwoColUsage = "ombrixutils twocol [--heading TEXT] [--per-column N] REPORT";
inline constexpr const char* kPickUsage = "ombrixutils pick [--verbose] ITEMS [LINE...]\n"
                                          "       ombrixutils pick [--verbose] --numbers-file FILE ITEMS";
inline constexpr const char* kMixUsage = "ombrixutils mix [--verbose] DONOR RECIPIENT";
inline constexpr const char* kMoveNewUsage = "ombrixutils movenew [--verbose] [--choose NAME=ANSWER]... FOLDER";

// One command each: words are the command's name and what follows it; the
// result is the exit status. Usage errors are thrown as UsageError.
int runNamesCommand(const QStringList& words);
int runTwoColCommand(const QStringList& words);
int runPickCommand(const QStringList& words);
int runMixCommand(const QStringList& words);
int runMoveNewCommand(const QStringList& words);

// The exit status of a run that reached its closing message, and of one that
// ended with a failure.
inline constexpr int kRunSucceeded = 0;
inline constexpr int kRunFailed = 1;
inline constexpr int kUsageError = 2;

} // namespace ombrix

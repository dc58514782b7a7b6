#pragma once

#include <QStringList>

namespace ombrix {

// Each command's usage, its lines apart by a line break and the indent of
// "Usage: ", without "Usage: " itself.
inline constexpr const char* kNamesUsage =
    "ombrixutils names [--straight-list] [--per-column N] [-o FILE] [--quiet] ITEMS";
inline constexpr const char* kTwoColUsage =
    "ombrixutils twocol [--heading TEXT] [--per-column N] [-o FILE] [--quiet] REPORT";
inline constexpr const char* kPickUsage =
    "ombrixutils pick [--verbose] [-o FILE] [--quiet] [--strict] ITEMS LINE...\n"
    "       ombrixutils pick [--verbose] [-o FILE] [--quiet] [--strict] --numbers-file FILE ITEMS";
inline constexpr const char* kMixUsage =
    "ombrixutils mix [--verbose] [--output FILE] [--remainder FILE] [--quiet] [--strict] DONOR RECIPIENT";
inline constexpr const char* kMoveNewUsage =
    "ombrixutils movenew [--verbose] [--strict] [--choose NAME=ANSWER]... FOLDER";

// One command each: words are the command's name and what follows it, each
// byte of the program's arguments one character (wordsOf); the result is the
// exit status. Usage errors are thrown as UsageError.
int runNamesCommand(const QStringList& words);
int runTwoColCommand(const QStringList& words);
int runPickCommand(const QStringList& words);
int runMixCommand(const QStringList& words);
int runMoveNewCommand(const QStringList& words);

// The exit statuses: a run that reached its closing message (for MoveNew,
// its end), one that ended with a failure, a usage error, and a run that
// succeeded after a warning under --strict.
inline constexpr int kRunSucceeded = 0;
inline constexpr int kRunFailed = 1;
inline constexpr int kUsageError = 2;
inline constexpr int kRunWarned = 3;

} // namespace ombrix

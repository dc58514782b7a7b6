#pragma once

#include <QStringList>

namespace ombrix {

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

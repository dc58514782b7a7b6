#pragma once

#include "core/common/ChannelTable.h"
#include "core/common/RunReport.h"

#include <string>

namespace ombrix {

// The command line's two streams. Text is UTF-8 and printed as it is;
// standard output is flushed before anything goes to standard error, so that
// on a terminal both keep the order in which they were written.
void printOut(const std::string& text);
void printError(const std::string& text);

// A message as lines: each line break a box would show (CR LF, a lone CR,
// a lone LF) ends a line, and so does the end of the message.
std::string messageLines(const std::string& text);

// A run's message as its lines: the one that closes a successful run on
// standard output, every other on standard error. A beep is not sounded.
void printMessage(const RunMessage& message);

// The exit status of a run that ended so.
int exitStatus(RunOutcome outcome);

// A tool's report that prints its messages and nothing else.
template <typename Report>
class ConsoleReport : public Report {
public:
    void message(const RunMessage& message) override { printMessage(message); }
};

// A whole run of a tool whose report has nothing but messages to print, on
// channels of its own; gives the exit status.
template <typename Run, typename Report, typename Settings>
int runPrintingMessages(const Settings& settings)
{
    ChannelTable channels;
    ConsoleReport<Report> report;
    return exitStatus(Run(channels, report).run(settings));
}

} // namespace ombrix

#include "cli/ConsoleOutput.h"

#include "cli/Commands.h"
#include "core/common/MessageLines.h"

#include <cstdio>

namespace ombrix {

void printOut(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void printError(const std::string& text)
{
    std::fflush(stdout);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

std::string messageLines(const std::string& text) { return shownLines(text) + "\n"; }

void printMessage(const RunMessage& message)
{
    if (message.closesRun)
        printOut(messageLines(message.text));
    else
        printError(messageLines(message.text));
}

int exitStatus(RunOutcome outcome) { return outcome == RunOutcome::Succeeded ? kRunSucceeded : kRunFailed; }

} // namespace ombrix

#pragma once

#include "core/common/RunReport.h"

#include <string>
#include <vector>

namespace ombrix::test {

// A run's report without a window: it keeps every message as the message
// record does ("\a" in front when a beep came first), and the events a tool's
// own report adds, in order, in log.
template <typename Report>
class RecordingReport : public Report {
public:
    std::vector<std::string> messages;
    // The message that closed a successful run, if any.
    std::vector<std::string> closing;
    std::vector<std::string> log;

    void message(const RunMessage& message) override
    {
        messages.push_back((message.beepFirst ? "\a" : "") + message.text());
        if (message.closesRun)
            closing.push_back(message.text());
        log.push_back("message " + message.text());
    }
};

// Expected lines of a run in a test folder: "<dir>" in them stands for folder.
inline std::vector<std::string> inFolder(std::vector<std::string> lines, const std::string& folder)
{
    for (std::string& line : lines)
        for (std::size_t at = line.find("<dir>"); at != std::string::npos; at = line.find("<dir>", at + folder.size()))
            line.replace(at, 5, folder);
    return lines;
}

} // namespace ombrix::test

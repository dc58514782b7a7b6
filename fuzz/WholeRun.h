#pragma once

#include "FuzzBytes.h"
#include "FuzzCheck.h"
#include "MemoryFiles.h"

#include "core/common/ChannelTable.h"
#include "core/common/RunReport.h"

#include <cstdint>

#include <map>
#include <string>
#include <vector>

namespace ombrix::fuzz {

// The frame of a whole tool run on files held in memory: the inputs put in
// place, the date fixed, and at the end the checks that hold for every run of
// every tool.
class WholeRun {
public:
    explicit WholeRun(std::size_t readChunk);

    MemoryFiles& files() { return m_files; }
    // An input of the run; it must come out of the run unchanged.
    void putInput(const std::string& path, const std::string& bytes);

    // Every file is closed, every input unchanged, and the run's messages end
    // with exactly one closing message when it succeeded and with none when
    // it failed; a failure has at least one message.
    void checkEnd(RunOutcome outcome, const std::vector<RunMessage>& messages) const;

private:
    MemoryFiles m_files;
    std::map<std::string, std::string> m_inputs;
};

// A report that keeps every message of the run.
template <typename Report>
class MessageRecord : public Report {
public:
    std::vector<RunMessage> messages;
    void message(const RunMessage& message) override { messages.push_back(message); }
};

// The names per column of a page run as typed: a number from -2 to 101 (one
// past the largest the check lets through), or any text.
std::string namesPerColumnText(std::uint8_t setting, FuzzBytes& bytes);

// The one message of a run of a page tool (Run, with its Report) on the one
// input file at inputPath: its closing message or its one failure report.
template <typename Run, typename Report, typename Settings>
RunMessage runOnOneFile(WholeRun& run, const std::string& inputPath, const std::string& file,
                        const Settings& settings, RunOutcome& outcome)
{
    run.putInput(inputPath, file);
    ChannelTable channels;
    MessageRecord<Report> report;
    outcome = Run(channels, report).run(settings);
    run.checkEnd(outcome, report.messages);
    FUZZ_CHECK(report.messages.size() == 1);
    return report.messages.front();
}

} // namespace ombrix::fuzz

#pragma once

#include "FuzzBytes.h"
#include "FuzzCheck.h"
#include "FuzzRuns.h"
#include "MemoryFiles.h"

#include "core/common/RunContext.h"
#include "core/common/RunReport.h"

#include <cstdint>

#include <functional>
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
    // it failed; a failure has at least one message; every message is
    // well-formed UTF-8.
    void checkEnd(RunOutcome outcome, const std::vector<RunMessage>& messages) const;

private:
    MemoryFiles m_files;
    std::map<std::string, std::string> m_inputs;
};

// A tool's run killed at a crash point, then run again as a user would. The
// run is made three times on the same files, each time with earlier outputs
// in place: once whole, for reference; once stopped at a crash point, chosen
// by seed among the calls of the whole run that change something, so that
// the files are left as a killed process leaves them; and once more, whole,
// on what the killed one left. After the kill every input is unchanged and
// every output holds either its earlier bytes or all of the reference run's;
// the second run shows the reference run's messages and leaves exactly the
// files it left, no temporary file of the killed run among them. Half the
// seeds take a file system that cannot make unnamed files.
class CrashThenRerun {
public:
    CrashThenRerun(std::size_t readChunk, std::uint64_t seed) : m_chunk(readChunk), m_seed(seed) {}

    void putInput(const std::string& path, const std::string& bytes) { m_inputs[path] = bytes; }
    void putEarlierOutput(const std::string& path, const std::string& bytes) { m_outputs[path] = bytes; }

    // run makes one whole run of the tool on the machine given and gives its
    // messages.
    void check(const std::function<std::vector<RunMessage>(RunMachine)>& run) const;

private:
    void putFiles(MemoryFiles& files) const;

    std::size_t m_chunk;
    std::uint64_t m_seed;
    std::map<std::string, std::string> m_inputs;
    std::map<std::string, std::string> m_outputs;
};

// A seed made of every byte of a fuzz input.
std::uint64_t seedOf(const std::uint8_t* data, std::size_t size);

// The refusal of a UTF-16 file (isUtf16) at path: beeped, naming the file.
bool isUtf16Refusal(const RunMessage& message, const std::string& path);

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
// The same run, on the same file and with an earlier output at outputPath,
// is also killed and run again (CrashThenRerun, by seed).
template <typename Run, typename Report, typename Settings>
RunMessage runOnOneFile(WholeRun& run, const std::string& inputPath, const std::string& file,
                        const std::string& outputPath, const Settings& settings, std::uint64_t seed,
                        RunOutcome& outcome)
{
    const auto runOnce = [&](RunMachine machine) {
        RunContext context(machine);
        MessageRecord<Report> report;
        Run(context, report).run(settings);
        return report.messages;
    };
    CrashThenRerun crash(run.files().chunk(), seed);
    crash.putInput(inputPath, file);
    crash.putEarlierOutput(outputPath, "an earlier output\r\n");
    crash.check(runOnce);

    run.putInput(inputPath, file);
    RunContext context(run.files().machine());
    MessageRecord<Report> report;
    outcome = Run(context, report).run(settings);
    run.checkEnd(outcome, report.messages);
    FUZZ_CHECK(report.messages.size() == 1);
    return report.messages.front();
}

} // namespace ombrix::fuzz

#pragma once

#include "core/common/FilePaths.h"
#include "core/common/RunReport.h"

#include <cstdint>
#include <string>

namespace ombrix {

class ChannelTable;
class Failure;
class RunContext;

// The run both tools that write two-column pages share, Names and TwoCol:
// the names per column read and checked with the input path, the output
// path chosen, the output written, the outputs put in place and the closing
// message; or the failure report. Each tool gives its own steps. The input
// path is named in a failure report only once it has been read: a
// names-per-column text out of range fails before that. The run opens its
// channels (1 and 2) in the context it is given and closes them before it
// returns, whatever ended it.
class PageRun {
public:
    virtual ~PageRun() = default;

protected:
    PageRun(RunContext& context, RunReport& report);

    RunResult runPages(const std::string& namesPerColumnText, const std::string& inputPath,
                       const std::string& outputPath);

    // The output beside the input, where no output path is given.
    virtual std::string outputBeside(const std::string& inputPath, PathForm form) const = 0;
    // Everything the run writes, once the checks have passed.
    virtual void writeOutput(const std::string& inputPath, const std::string& outputPath,
                             std::int16_t namesPerColumn) = 0;
    // Called once the outputs have their names, before the closing message.
    virtual void outputsPutInPlace() {}
    // The message of a failure that no shared message covers.
    virtual RunMessage ownFailureMessage(const Failure& failure, const std::string& inputPath) const = 0;

    RunContext& m_context;
    ChannelTable& m_channels;

private:
    RunReport& m_runReport;
};

} // namespace ombrix

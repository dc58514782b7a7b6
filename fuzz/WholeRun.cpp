#include "WholeRun.h"

#include "FuzzCheck.h"

#include "core/common/TodayText.h"

namespace ombrix::fuzz {

WholeRun::WholeRun(std::size_t readChunk)
{
    m_files.setChunk(readChunk);
    setTodayTextForTesting("1/2/2003");
}

void WholeRun::putInput(const std::string& path, const std::string& bytes)
{
    m_files.put(path, bytes);
    m_inputs[path] = bytes;
}

std::string namesPerColumnText(std::uint8_t setting, FuzzBytes& bytes)
{
    return setting & 0x80 ? bytes.part() : std::to_string(setting % 104 - 2);
}

void WholeRun::checkEnd(RunOutcome outcome, const std::vector<RunMessage>& messages) const
{
    FUZZ_CHECK(m_files.openFiles() == 0);
    for (const auto& [path, bytes] : m_inputs)
        FUZZ_CHECK(m_files.get(path) == bytes);
    std::size_t closing = 0;
    for (const RunMessage& message : messages)
        closing += message.closesRun;
    if (outcome == RunOutcome::Succeeded) {
        FUZZ_CHECK(closing == 1 && messages.back().closesRun);
    } else {
        FUZZ_CHECK(closing == 0 && !messages.empty());
    }
}

} // namespace ombrix::fuzz

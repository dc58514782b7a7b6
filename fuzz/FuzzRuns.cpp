#include "FuzzRuns.h"

#include "FuzzCheck.h"

#include "common/ChannelTable.h"
#include "common/Failure.h"
#include "common/TodayText.h"

#include <algorithm>

namespace ombrix::fuzz {

RunInput runInput(const std::uint8_t* data, std::size_t size)
{
    RunInput input{false, 60, 1 << 17, {}};
    if (size < 2)
        return input;
    input.straightList = data[0] & 1;
    input.namesPerColumn = static_cast<std::int16_t>((data[0] >> 1) % 103 - 2);
    input.readChunk = data[1] ? data[1] : size;
    input.file.assign(reinterpret_cast<const char*>(data) + 2, size - 2);
    return input;
}

namespace {

std::vector<std::string> writtenLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\r', start);
        FUZZ_CHECK(end != std::string::npos && end + 1 < bytes.size() && bytes[end + 1] == '\n');
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

} // namespace

RunResult runTool(const RunInput& input, const std::string& inputPath, const std::string& outputPath,
                  const std::function<void(ChannelTable&)>& run, std::initializer_list<int> allowedKinds)
{
    MemoryFiles files;
    files.setChunk(input.readChunk);
    files.put(inputPath, input.file);
    setTodayTextForTesting("1/2/2003");

    RunResult result;
    ChannelTable channels;
    try {
        run(channels);
        channels.flushAll();
    } catch (const Failure& failure) {
        result.kind = failure.kind();
        FUZZ_CHECK(std::find(allowedKinds.begin(), allowedKinds.end(), result.kind) != allowedKinds.end());
    }
    channels.closeAll();
    FUZZ_CHECK(files.openFiles() == 0);
    FUZZ_CHECK(files.get(inputPath) == input.file);
    result.output = writtenLines(files.get(outputPath));
    return result;
}

bool isPageRow(const std::string& row, std::size_t minRight)
{
    return row.size() >= 39 + minRight && row.size() <= 39 + 38 && row[38] == ' ';
}

} // namespace ombrix::fuzz

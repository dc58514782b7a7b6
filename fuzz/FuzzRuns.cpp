/*
 * Turns raw fuzz bytes into one tool run on files held in memory and checks what the run leaves
 * behind. runInput splits the bytes into settings and file text, runTool runs the tool on them,
 * and writtenLines checks and splits the output by the line end that the input decides. The other
 * functions judge a file's encoding or a page row's shape.
 */
#include "FuzzRuns.h"

#include "FuzzCheck.h"

#include "core/common/RunContext.h"
#include "core/common/CharacterRules.h"
#include "core/common/Failure.h"

#include <algorithm>
#include <string_view>

namespace ombrix::fuzz {

RunInput runInput(const std::uint8_t* data, std::size_t size)
{
    RunInput input{false, 60, 1 << 17, {}};
    if (size < 2)
        return input;
    input.straightList = data[0] & 1;
    // The upper seven bits give 0 to 127, wrapped at 103 and lowered by 2: a first byte of 0xFF
    // gives 127 % 103 - 2 = 22.
    input.namesPerColumn = static_cast<std::int16_t>((data[0] >> 1) % 103 - 2);
    // Zero stands for the input's whole size, more than the file holds, so the chunk never cuts a
    // read.
    input.readChunk = data[1] ? data[1] : size;
    input.file.assign(reinterpret_cast<const char*>(data) + 2, size - 2);
    return input;
}

std::vector<std::string> writtenLines(const std::string& output, const std::string& input)
{
    const std::size_t firstEnd = input.find_first_of("\r\n");
    const bool lfFile = firstEnd != std::string::npos && input[firstEnd] == '\n';
    const std::string_view lineEnd = lfFile ? "\n" : "\r\n";
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < output.size()) {
        const std::size_t end = output.find_first_of("\r\n", start);
        // Stops at the first CR or LF of either kind, so a stray one fails here, as does a last
        // line without its end.
        FUZZ_CHECK(end != std::string::npos && output.compare(end, lineEnd.size(), lineEnd) == 0);
        lines.push_back(output.substr(start, end - start));
        start = end + lineEnd.size();
    }
    return lines;
}

RunResult runTool(const RunInput& input, const std::string& inputPath, const std::string& outputPath,
                  const std::function<void(RunContext&)>& run, std::initializer_list<int> allowedKinds)
{
    MemoryFiles files;
    files.setChunk(input.readChunk);
    files.put(inputPath, input.file);

    RunResult result;
    RunContext context(files.machine());
    ChannelTable& channels = context.channels();
    try {
        run(context);
        // Inside the try, so that a failure while placing the outputs is judged like one of the
        // tool's own.
        channels.putOutputsInPlace();
    } catch (const Failure& failure) {
        result.kind = failure.kind();
        // UTF-16 is refused with a message of its own.
        if (isUtf16(input.file))
            FUZZ_CHECK(failure.text().starts_with(inputPath + " is UTF-16 text"));
        else
            FUZZ_CHECK(std::find(allowedKinds.begin(), allowedKinds.end(), result.kind) != allowedKinds.end());
    }
    channels.closeAll();
    FUZZ_CHECK(files.openFiles() == 0);
    FUZZ_CHECK(files.get(inputPath) == input.file);
    FUZZ_CHECK(files.fileCount() == (result.kind ? 1u : 2u));
    // After a failure there is no output file: get gives an empty string and the result holds no
    // lines.
    result.output = writtenLines(files.get(outputPath), input.file);
    return result;
}

TextForm formOf(const std::string& file)
{
    EncodingDetector detector;
    detector.feed(file);
    return detector.finish();
}

std::string textOf(const std::string& file) { return file.substr(formOf(file).byteOrderMark ? 3 : 0); }

bool isPageRow(const std::string& row, std::size_t minRight, TextEncoding encoding)
{
    // With minRight 1 a row has 40 to 77 characters.
    const std::size_t characters = characterCount(row, encoding);
    // The blank at column 39 may carry marks that start the right cell
    // (which count with it).
    return characters >= 39 + minRight && characters <= 39 + 38 && characterAt(row, 38, encoding).starts_with(' ');
}

bool isUtf16(const std::string& file) { return file.starts_with("\xFF\xFE") || file.starts_with("\xFE\xFF"); }

} // namespace ombrix::fuzz

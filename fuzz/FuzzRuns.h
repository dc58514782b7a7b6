#pragma once

#include "MemoryFiles.h"

#include "core/common/EncodingDetector.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace ombrix {
class RunContext;
}

namespace ombrix::fuzz {

// A tool run on an input file made from a fuzz input: the settings come from
// its first two bytes, the file from the rest.
struct RunInput {
    bool straightList;
    std::int16_t namesPerColumn;  // -2 to 100: the page buffer's bound is in reach too
    std::size_t readChunk;
    std::string file;
};
RunInput runInput(const std::uint8_t* data, std::size_t size);

struct RunResult {
    int kind = 0;                     // the failure's kind, 0 for none
    std::vector<std::string> output;  // the output's lines, without their line ends
};
// Runs a tool on the input, held in memory at inputPath, and checks that it
// ended in one of the failures allowed or in none, with every file closed,
// and that a failed run left no output and no other file behind.
RunResult runTool(const RunInput& input, const std::string& inputPath, const std::string& outputPath,
                  const std::function<void(RunContext&)>& run, std::initializer_list<int> allowedKinds);

// The lines of an output written for the input file input, without their
// line ends: every line must end with the line end the input gives its
// outputs (LF when its first line end is a lone LF, else CR LF), and no line
// holds a CR or an LF of its own.
std::vector<std::string> writtenLines(const std::string& output, const std::string& input);

// The form the program finds for a file, and its text (without a byte-order
// mark).
TextForm formOf(const std::string& file);
std::string textOf(const std::string& file);

// A page row: the left cell cut to 38 characters, padded to column 40, then
// the right cell (at least minRight and at most 38 characters), counted in
// characters of the encoding.
bool isPageRow(const std::string& row, std::size_t minRight, TextEncoding encoding);

// A file that starts with a UTF-16 byte-order mark, which every tool refuses
// before any output exists.
bool isUtf16(const std::string& file);

} // namespace ombrix::fuzz

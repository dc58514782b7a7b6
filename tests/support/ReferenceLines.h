#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ombrix::test {

// The lines of a text file, split here independently of the program's reader
// so that tests and fuzz targets can hold the reader to it: a line ends at a
// CR LF, a lone CR or a lone LF, a last line without a line end is still a
// line, and a line end at the very end adds none.
inline std::vector<std::string> referenceLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(bytes.substr(start));
            break;
        }
        lines.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return lines;
}

} // namespace ombrix::test

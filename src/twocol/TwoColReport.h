#pragma once

#include "common/TwoColumnPage.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ombrix {

class ChannelTable;

// The processing of a TwoCol run: reads a list report exported as text on
// channel 1 and writes its name lines (name, "~", further text) to TwoCol.txt
// on channel 2 as two-column pages, page by page while the input is read.
//
// A run calls the three steps in order; failures are thrown. What the run has
// read so far stays readable afterwards for the failure report.
class TwoColReport {
public:
    static constexpr const char* kOutputName = "TwoCol.txt";
    static constexpr const char* kNoneRead = "None read";

    static std::string outputPathFor(const std::string& inputPath);

    // Opens the input, then the output, and writes the six heading lines:
    // heading is the text as typed (UTF-8), written in the file's code page.
    void writeHeading(ChannelTable& channels, const std::string& inputPath, const std::string& heading,
                      std::int16_t namesPerColumn);
    // Reads the input to its end, writing each page as it fills.
    void readNameLines();
    // The last page, an empty line and the count of names.
    void writeClosingLines();

    std::int16_t nameCount() const { return m_nameCount; }
    // The last accepted name line before the line being dealt with: empty
    // until the first line is read, "None read" before the first name line.
    const std::string& previousNameRead() const { return m_previousNameRead; }

private:
    // mark: the position of the first "~" in currentLine.
    void addReportLine(std::string_view currentLine, std::size_t mark);
    void writePage();
    void writeLastPage();
    void appendTwoColumnCell(const PageBuffer& page, int j, bool firstRow, std::string& row) const;

    ChannelTable* m_channels = nullptr;
    std::int16_t m_namesPerColumn = 0;
    std::int16_t m_nameCount = 0;
    std::int16_t m_pageCount = 0;
    bool m_lastPage = false;
    std::string m_lastNameRead;
    std::string m_previousNameRead;
    std::string m_line;
    PageBuffer m_page;
};

} // namespace ombrix

#pragma once

#include "core/common/CodePage.h"
#include "core/common/FilePaths.h"
#include "core/common/InputChannel.h"
#include "core/common/TwoColumnPage.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ombrix {

class ChannelTable;
class RunContext;

// One name of a page, split into the parts the page writer joins.
struct NameEntry {
    std::string numberText;
    std::string genus;
    std::string epithet;
    std::string rest;
    // In the straight list, the middle that the read of a long item line
    // left out, at its place in genus, epithet and rest joined.
    std::optional<InputChannel::LeftOut> middle;
};

// The processing of a Names run: reads the Items file on channel 1 and writes
// the numbered list of its taxon names to Names.txt on channel 2, as a
// straight list or as two-column pages, page by page while the input is read.
class NamesList {
public:
    enum Format { StraightList = 1, TwoColumn = 2 };
    static constexpr const char* kOutputName = "Names.txt";

    // Names.txt beside the Items file.
    static std::string outputPathFor(const std::string& inputPath, PathForm form = PathForm::Typed);

    // Opens the files and writes the whole list. Failures are thrown.
    void write(RunContext& context, const std::string& inputPath, const std::string& outputPath,
               int listFormat, std::int16_t namesPerColumn);
    // The same with Names.txt beside the Items file.
    void write(RunContext& context, const std::string& inputPath, int listFormat, std::int16_t namesPerColumn);

    std::int16_t nameCount() const { return m_nameCount; }

private:
    void addTaxonName(const std::string& currentLine, std::optional<InputChannel::LeftOut> lineMiddle);
    void writePage();
    void writeLastPage();
    std::string twoColumnCell(int j, bool firstRow) const;

    ChannelTable* m_channels = nullptr;
    int m_listFormat = TwoColumn;
    // The input's, which the output keeps.
    TextEncoding m_encoding = TextEncoding::Windows1252;
    std::int16_t m_namesPerColumn = 0;
    std::int16_t m_nameCount = 0;
    std::int16_t m_pageCount = 0;
    int m_pageSeparator = 0;
    PageBuffer<NameEntry> m_page;
};

} // namespace ombrix

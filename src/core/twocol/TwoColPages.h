#pragma once

#include "core/common/CodePage.h"
#include "core/common/FilePaths.h"
#include "core/common/TwoColumnPage.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace ombrix {

class ChannelTable;
class RunContext;

// A text written afresh for every name line (a cell, the last name read):
// kept with kCopySlack bytes of room after it, and its storage from text to
// text, so that it is copied in and out in blocks (see copyBlocks).
class BlockText {
public:
    // Room for a text of size bytes; what was there is not kept.
    char* resize(std::size_t size)
    {
        if (m_bytes.size() < size + kCopySlack)
            m_bytes.resize(size + kCopySlack);
        m_size = size;
        return m_bytes.data();
    }
    // text: a line as a reader gives it, which may be read past its end.
    void assignLine(std::string_view text) { copyBlocks(resize(text.size()), text.data(), text.size()); }
    void assign(std::string_view text) { std::memcpy(resize(text.size()), text.data(), text.size()); }
    std::string_view text() const { return std::string_view(m_bytes.data(), m_size); }

private:
    std::string m_bytes;
    std::size_t m_size = 0;
};

// One name line of a page, kept as its cell: the text written for it when
// no word of it is blanked (genus, epithet, rest, a blank, the suffix), with
// the place of each part in it, so that a row copies a cell whole.
struct ReportEntry {
    // The place of a part: where it starts in the cell, and its length.
    struct Span {
        std::size_t start = 0;
        std::size_t size = 0;
    };

    BlockText cell;
    Span genusSpan;
    Span epithetSpan;
    // A single blank for a one- or two-word name.
    Span restSpan;
    // The suffix is the text after the "~" less the character after its
    // first ")": the pieces before and after that character.
    Span suffixHead;
    Span suffixTail;
    // Whether the cell's characters are found from its bytes alone: a byte
    // a character but for the second bytes of sequences of two, seconds
    // (see twoByteSecondsOfShortText). Not so for a UTF-8 cell that holds a
    // byte of 0xCC or above or more than kShortTextBytes bytes: its parts are
    // counted one by one.
    bool countedByBytes = true;
    std::uint64_t seconds = 0;

    std::string_view genus() const { return part(genusSpan); }
    std::string_view epithet() const { return part(epithetSpan); }
    std::string_view rest() const { return part(restSpan); }
    std::string_view part(Span span) const { return std::string_view(cell.text().data() + span.start, span.size); }
};

// The processing of a TwoCol run: reads a list report exported as text on
// channel 1 and writes its name lines (name, "~", further text) to TwoCol.txt
// on channel 2 as two-column pages, page by page while the input is read.
//
// A run calls the three steps in order; failures are thrown. What the run has
// read so far stays readable afterwards for the failure report.
class TwoColPages {
public:
    static constexpr const char* kOutputName = "TwoCol.txt";
    static constexpr const char* kNoneRead = "None read";

    // TwoCol.txt beside the report.
    static std::string outputPathFor(const std::string& inputPath, PathForm form = PathForm::Typed);

    // Opens the input, then the output, and writes the six heading lines:
    // heading is the text as typed (UTF-8, or bytes as givenTextToUtf8 takes
    // them), written in the input's encoding.
    void writeHeading(RunContext& context, const std::string& inputPath, const std::string& outputPath,
                      const std::string& heading, std::int16_t namesPerColumn);
    // The same with TwoCol.txt beside the report.
    void writeHeading(RunContext& context, const std::string& inputPath, const std::string& heading,
                      std::int16_t namesPerColumn);
    // Reads the input to its end, writing each page as it fills.
    void readNameLines();
    // The last page, an empty line and the count of names.
    void writeClosingLines();

    std::int16_t nameCount() const { return m_nameCount; }
    // The encoding in which the lines read are kept and counted (see
    // countingEncoding).
    TextEncoding encoding() const { return m_encoding; }
    // The last accepted name line before the line being dealt with: empty
    // until the first line is read, "None read" before the first name line.
    std::string_view previousNameRead() const { return m_nameTexts[m_previousName].text(); }
    // The same as a message shows it (UTF-8).
    std::string previousNameReadText() const { return textToUtf8(previousNameRead(), m_encoding); }

private:
    // mark: the position of the first "~" in currentLine.
    void addReportLine(std::string_view currentLine, std::size_t mark);
    void writePage();
    void writeLastPage();
    void appendTwoColumnCell(int j, bool firstRow, TwoColumnRow& row) const;

    ChannelTable* m_channels = nullptr;
    TextEncoding m_encoding = TextEncoding::Windows1252;
    // The input is UTF-8 of two-byte sequences only (see TextForm).
    bool m_twoByteSequencesOnly = false;
    std::int16_t m_namesPerColumn = 0;
    std::int16_t m_nameCount = 0;
    std::int16_t m_pageCount = 0;
    bool m_lastPage = false;
    // previousNameRead and lastNameRead: the two texts trade places (the
    // index of the one that is previousNameRead changes) rather than their
    // contents.
    std::array<BlockText, 2> m_nameTexts;
    std::size_t m_previousName = 0;
    BlockText& lastNameRead() { return m_nameTexts[1 - m_previousName]; }
    std::string m_line;
    PageBuffer<ReportEntry> m_page;
};

} // namespace ombrix

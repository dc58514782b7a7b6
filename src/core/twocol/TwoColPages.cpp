#include "core/twocol/TwoColPages.h"

#include "core/common/ChannelTable.h"
#include "core/common/RunContext.h"
#include "core/common/CharacterRules.h"
#include "core/common/CodePage.h"
#include "core/common/Failure.h"
#include "core/common/FilePaths.h"
#include "core/common/Int16.h"
#include "core/common/Blanks.h"
#include "core/common/NumberText.h"

namespace ombrix {

namespace {

constexpr int kInput = 1;
constexpr int kOutput = 2;
constexpr char kSuffixMark = '~';

// Replaces a text with another that does not overlap it, keeping its storage:
// the page's texts are rewritten for every name.
void setText(std::string& text, std::string_view from)
{
    text.clear();
    text.append(from);
}

} // namespace

std::string TwoColPages::outputPathFor(const std::string& inputPath, PathForm form)
{
    return siblingOutputPath(inputPath, kOutputName, form);
}

void TwoColPages::writeHeading(RunContext& context, const std::string& inputPath, const std::string& heading,
                                std::int16_t namesPerColumn)
{
    writeHeading(context, inputPath, outputPathFor(inputPath, context.pathForm()), heading, namesPerColumn);
}

void TwoColPages::writeHeading(RunContext& context, const std::string& inputPath, const std::string& outputPath,
                                const std::string& heading, std::int16_t namesPerColumn)
{
    ChannelTable& channels = context.channels();
    m_channels = &channels;
    m_namesPerColumn = namesPerColumn;

    const PageEncodings encodings = openPageChannels(channels, kInput, kOutput, inputPath, outputPath);
    m_encoding = encodings.counting;
    writePageHeading(channels, kOutput,
                     utf8ToText(givenTextToUtf8(heading), encodings.added) + "   " +
                         utf8ToText(context.todayText(), encodings.added));
}

void TwoColPages::readNameLines()
{
    lastNameRead() = kNoneRead;
    InputChannel& input = m_channels->inputOn(kInput);
    bool nameAccepted = true;
    std::string_view line;
    for (;;) {
        // previousNameRead takes the value of lastNameRead before each line is
        // read, so that a failure in reading it names the line before. It
        // changes only after a name line, and lastNameRead is written afresh
        // before it is read again, so the two texts trade places rather than
        // being copied; at the end of the input, where no line is read, the
        // trade is taken back.
        if (nameAccepted)
            m_previousName = 1 - m_previousName;
        if (!input.readLineView(line, m_line)) {
            if (nameAccepted)
                m_previousName = 1 - m_previousName;
            return;
        }
        nameAccepted = false;
        const std::string_view currentLine = trimBlanks(line);
        const std::size_t mark = currentLine.find(kSuffixMark);
        if (mark == std::string_view::npos)
            continue;
        m_nameCount = checkedInt16(m_nameCount + 1);
        m_pageCount = checkedInt16(m_pageCount + 1);
        setText(lastNameRead(), currentLine);
        nameAccepted = true;
        addReportLine(currentLine, mark);
    }
}

void TwoColPages::addReportLine(std::string_view currentLine, std::size_t mark)
{
    const std::string_view suffix = trimLeadingBlanks(currentLine.substr(mark + 1));
    const std::string_view name = trimTrailingBlanks(currentLine.substr(0, mark));

    // The character after the suffix's first ")" goes; a ")" at its very end
    // leaves nothing to take away.
    const std::size_t bracket = suffix.find(')');
    if (bracket != std::string_view::npos && bracket + 1 == suffix.size())
        throw Failure(ErrorKind::InvalidArgument);
    const std::size_t dropped =
        bracket == std::string_view::npos ? 0 : characterPrefixSize(suffix.substr(bracket + 1), 1, m_encoding);

    ReportEntry& entry = m_page.entry(m_pageCount);
    setText(entry.text, currentLine);
    // The suffix is the tail of the line (an empty one has no place of its own).
    const std::size_t suffixStart = currentLine.size() - suffix.size();
    if (bracket == std::string_view::npos) {
        entry.suffixHead = {suffixStart, suffix.size()};
        entry.suffixTail = {};
    } else {
        entry.suffixHead = {suffixStart, bracket + 1};
        entry.suffixTail = {suffixStart + bracket + 1 + dropped, suffix.size() - bracket - 1 - dropped};
    }

    // A one-word name is the epithet, with no genus. The name starts the line.
    const std::size_t s = name.find(' ');
    const std::size_t genusSize = s == std::string_view::npos ? 0 : s + 1;
    const std::string_view epithet = name.substr(genusSize);
    const std::size_t t = epithet.find(' ');
    entry.genusSpan = {0, genusSize};
    if (t == std::string_view::npos) {
        entry.epithetSpan = {genusSize, epithet.size()};
        entry.restSpan = {};
    } else {
        entry.epithetSpan = {genusSize, t};
        entry.restSpan = {genusSize + t, epithet.size() - t};
    }

    if (m_pageCount == checkedInt16(2 * m_namesPerColumn))
        writePage();
}

void TwoColPages::appendTwoColumnCell(int j, bool firstRow, TwoColumnRow& row) const
{
    const ReportEntry& entry = m_page.entry(j);
    std::string_view genus = entry.genus();
    std::string_view epithet = entry.epithet();
    const std::string_view rest = entry.rest();
    if (!firstRow) {
        const ReportEntry& above = m_page.entry(j - 1);
        if (genus == above.genus()) {
            genus = "    ";
            if (rest != " " && epithet == above.epithet())
                epithet = "  ";
        }
    }
    row.append(genus);
    row.append(epithet);
    row.append(rest);
    row.append(' ');
    row.append(entry.part(entry.suffixHead));
    row.append(entry.part(entry.suffixTail));
}

void TwoColPages::writePage()
{
    writeTwoColumnRows(*m_channels, kOutput, m_pageCount, m_encoding,
                       [this](int j, bool firstRow, TwoColumnRow& row) { appendTwoColumnCell(j, firstRow, row); });
    m_pageCount = 0;
    if (!m_lastPage)
        m_channels->writeLine(kOutput, kFormFeedLine);
}

// The entry that evens the last page holds a blank in each of its parts.
void TwoColPages::writeLastPage()
{
    if (m_pageCount % 2 != 0) {
        ReportEntry& padding = m_page.entry(m_pageCount + 1);
        padding.text.assign(1, ' ');
        const ReportEntry::Span blank{0, 1};
        padding.genusSpan = blank;
        padding.epithetSpan = blank;
        padding.restSpan = blank;
        padding.suffixHead = blank;
        padding.suffixTail = {};
        m_pageCount = checkedInt16(m_pageCount + 1);
    }
    m_lastPage = true;
    writePage();
}

void TwoColPages::writeClosingLines()
{
    writeLastPage();
    m_channels->writeLine(kOutput, "");
    m_channels->writeLine(kOutput, "Number of names =  " + printedNumber(m_nameCount));
}

} // namespace ombrix

#include "core/twocol/TwoColPages.h"

#include "core/common/ChannelTable.h"
#include "core/common/RunContext.h"
#include "core/common/CharacterRules.h"
#include "core/common/CodePage.h"
#include "core/common/Failure.h"
#include "core/common/FilePaths.h"
#include "core/common/Int16.h"
#include "core/common/LineViewSearch.h"
#include "core/common/Blanks.h"
#include "core/common/NumberText.h"

#include <cstring>
#include <optional>

namespace ombrix {

namespace {

constexpr int kInput = 1;
constexpr int kOutput = 2;
constexpr char kSuffixMark = '~';
// What stands for a genus that repeats the one above, and for an epithet
// that then repeats too.
constexpr std::string_view kBlankedGenus = "    ";
constexpr std::string_view kBlankedEpithet = "  ";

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
    m_twoByteSequencesOnly = encodings.twoByteSequencesOnly;
    writePageHeading(channels, kOutput,
                     utf8ToText(givenTextToUtf8(heading), encodings.added) + "   " +
                         utf8ToText(context.todayText(), encodings.added));
}

void TwoColPages::readNameLines()
{
    lastNameRead().assign(kNoneRead);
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
        const std::size_t mark = findInLineView(currentLine, kSuffixMark);
        if (mark == std::string_view::npos)
            continue;
        m_nameCount = checkedInt16(m_nameCount + 1);
        m_pageCount = checkedInt16(m_pageCount + 1);
        lastNameRead().assignLine(currentLine);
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
    const std::size_t bracket = findInLineView(suffix, ')');
    if (bracket != std::string_view::npos && bracket + 1 == suffix.size())
        throw Failure(ErrorKind::InvalidArgument);
    std::size_t dropped = 0;
    if (bracket != std::string_view::npos) {
        // An ASCII character followed by a byte that starts no mark that
        // joins it is one byte, in either encoding.
        const std::string_view after = suffix.substr(bracket + 1);
        if (m_encoding == TextEncoding::Windows1252 ||
            (static_cast<unsigned char>(after[0]) < 0x80 &&
             (after.size() == 1 || static_cast<unsigned char>(after[1]) < kLowestExtendingLead)))
            dropped = 1;
        else
            dropped = characterPrefixSize(after, 1, m_encoding);
    }
    const std::size_t headSize = bracket == std::string_view::npos ? suffix.size() : bracket + 1;
    const std::size_t tailSize = bracket == std::string_view::npos ? 0 : suffix.size() - headSize - dropped;

    // A one-word name is the epithet, with no genus. The name starts the
    // line, so that its genus, epithet and rest lie in the cell as they lie
    // in the line; a name without a rest has a single blank for it.
    const std::size_t s = findInLineView(name, ' ');
    const std::size_t genusSize = s == std::string_view::npos ? 0 : s + 1;
    const std::size_t t = findInLineView(name.substr(genusSize), ' ');
    const bool hasRest = t != std::string_view::npos;
    const std::size_t restStart = hasRest ? genusSize + t : name.size();
    const std::size_t restEnd = hasRest ? name.size() : name.size() + 1;
    const std::size_t headStart = restEnd + 1;

    // The line can be read past its end (see InputChannel::readLineView)
    // and the cell has room past its own: the pieces go in whole blocks, in
    // order, each one's overshoot written over by the next.
    ReportEntry& entry = m_page.entry(m_pageCount);
    char* cell = entry.cell.resize(headStart + headSize + tailSize);
    copyBlocks(cell, name.data(), name.size());
    // The rest's blank (when there is no rest) and the blank before the
    // suffix; with a rest the second lies where the suffix starts.
    cell[name.size()] = ' ';
    cell[name.size() + 1] = ' ';
    copyBlocks(cell + headStart, suffix.data(), headSize);
    copyBlocks(cell + headStart + headSize, suffix.data() + headSize + dropped, tailSize);
    entry.genusSpan = {0, genusSize};
    entry.epithetSpan = {genusSize, restStart - genusSize};
    entry.restSpan = {restStart, restEnd - restStart};
    entry.suffixHead = {headStart, headSize};
    entry.suffixTail = {headStart + headSize, tailSize};
    // In UTF-8 a cell is counted from its bytes when none of its line's is
    // 0xCC or above and both fit the bits (see ReportEntry). The bits are
    // found in the line, which the system wrote, not in the cell just
    // written here, which would be read back before its stores are done.
    entry.countedByBytes = true;
    entry.seconds = 0;
    if (m_encoding == TextEncoding::Utf8) {
        // In a file of two-byte sequences only, every continuation byte is
        // a second byte.
        std::uint64_t seconds = 0;
        const bool fits = currentLine.size() <= kShortTextBytes && entry.cell.text().size() <= kShortTextBytes;
        if (m_twoByteSequencesOnly) {
            entry.countedByBytes = fits;
            seconds = fits ? continuationBitsOfShortText(currentLine) : 0;
        } else {
            entry.countedByBytes = fits && twoByteSecondsOfShortText(currentLine, seconds);
        }
        if (entry.countedByBytes) {
            // The name lies in the cell where it lies in the line, the two
            // pieces of the suffix (its tail ends the line) after it. (Also
            // for an ASCII line, whose bits are none: a test for that would
            // be a branch taken either way.)
            const auto moved = [seconds](std::size_t from, std::size_t size, std::size_t to) -> std::uint64_t {
                const std::uint64_t piece = seconds & (firstBitsOf(from + size) & ~firstBitsOf(from));
                const std::size_t right = from >= to ? from - to : 0;
                const std::size_t left = from >= to ? 0 : to - from;
                return piece >> right << left;
            };
            const std::size_t suffixStart = currentLine.size() - suffix.size();
            entry.seconds = (seconds & firstBitsOf(name.size())) | moved(suffixStart, headSize, headStart) |
                            moved(currentLine.size() - tailSize, tailSize, headStart + headSize);
        }
    }

    if (m_pageCount == checkedInt16(2 * m_namesPerColumn))
        writePage();
}

void TwoColPages::appendTwoColumnCell(int j, bool firstRow, TwoColumnRow& row) const
{
    const ReportEntry& entry = m_page.entry(j);
    // A genus that repeats the one above is blanked, and so is then an
    // epithet that repeats too, when a rest follows it.
    bool genusBlanked = false;
    bool epithetBlanked = false;
    if (!firstRow) {
        const ReportEntry& above = m_page.entry(j - 1);
        // (Every part of a cell may be read as far past its end as the cell.)
        genusBlanked = sameBlockText(entry.genus(), above.genus());
        epithetBlanked =
            genusBlanked && entry.rest() != " " && sameBlockText(entry.epithet(), above.epithet());
    }
    const std::size_t blanks =
        (genusBlanked ? kBlankedGenus.size() : 0) + (epithetBlanked ? kBlankedEpithet.size() : 0);
    const std::size_t blanked =
        (genusBlanked ? entry.genusSpan.size : 0) + (epithetBlanked ? entry.epithetSpan.size : 0);
    if (entry.countedByBytes) {
        // (A cell of more than 64 bytes has no second bytes to shift.)
        const std::uint64_t seconds = blanked < 64 ? entry.seconds >> blanked : 0;
        row.appendBlankedText(blanks, entry.cell.text().substr(blanked), seconds);
        return;
    }
    // Marks that join a character count with it, also across the parts: the
    // parts go into the row one by one.
    row.append(genusBlanked ? kBlankedGenus : entry.genus());
    row.append(epithetBlanked ? kBlankedEpithet : entry.epithet());
    row.append(entry.rest());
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
        char* cell = padding.cell.resize(5);
        std::memset(cell, ' ', 5);
        padding.genusSpan = {0, 1};
        padding.epithetSpan = {1, 1};
        padding.restSpan = {2, 1};
        padding.suffixHead = {4, 1};
        padding.suffixTail = {5, 0};
        padding.countedByBytes = true;
        padding.seconds = 0;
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

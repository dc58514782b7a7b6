/*
 * Turns the input lines that hold a "~" into two-column pages of names. writeHeading must come
 * first, since it stores the channel table and page size the later steps use; readNameLines then
 * splits each accepted line into a page entry and writes a page whenever one fills;
 * writeClosingLines writes what is left and the total. An object serves one run, because
 * m_nameCount and m_lastPage are never set back.
 */
#include "twocol/TwoColReport.h"

#include "common/ChannelTable.h"
#include "common/CodePage.h"
#include "common/Failure.h"
#include "common/FilePaths.h"
#include "common/Int16.h"
#include "common/TextRules.h"
#include "common/TodayText.h"

namespace ombrix {

namespace {

constexpr int kInput = 1;
constexpr int kOutput = 2;
constexpr char kSuffixMark = '~';

} // namespace

std::string TwoColReport::outputPathFor(const std::string& inputPath)
{
    return siblingOutputPath(inputPath, kOutputName);
}

void TwoColReport::writeHeading(ChannelTable& channels, const std::string& inputPath, const std::string& heading,
                                std::int16_t namesPerColumn)
{
    m_channels = &channels;
    m_namesPerColumn = namesPerColumn;

    // The input comes first, so that a failure to open it leaves an existing output file
    // untouched.
    channels.openInput(kInput, inputPath);
    channels.openOutput(kOutput, outputPathFor(inputPath));

    channels.writeLine(kOutput, "");
    channels.writeLine(kOutput, "");
    channels.writeLine(kOutput, utf8ToCp1252(heading) + "   " + utf8ToCp1252(todayText()));
    for (int i = 0; i < 3; ++i)
        channels.writeLine(kOutput, "");
}

void TwoColReport::readNameLines()
{
    m_lastNameRead = kNoneRead;
    while (!m_channels->atEnd(kInput)) {
        // Taken before the read, so that if reading or splitting the next line throws,
        // previousNameRead() still gives the name line before it.
        m_previousNameRead = m_lastNameRead;
        m_channels->readLine(kInput, m_line);
        const std::string_view currentLine = trimBlanks(m_line);
        if (currentLine.find(kSuffixMark) == std::string_view::npos)
            continue;
        m_nameCount = checkedInt16(m_nameCount + 1);
        m_pageCount = checkedInt16(m_pageCount + 1);
        m_lastNameRead = currentLine;
        addReportLine(currentLine);
    }
}

void TwoColReport::addReportLine(std::string_view currentLine)
{
    const std::size_t mark = currentLine.find(kSuffixMark);
    const std::string_view suffix = trimLeadingBlanks(currentLine.substr(mark + 1));
    const std::string_view name = trimTrailingBlanks(currentLine.substr(0, mark));

    // The character after the suffix's first ")" goes; a ")" at its very end
    // leaves nothing to take away.
    const std::size_t bracket = suffix.find(')');
    // Checked before the substr(bracket + 2) below, which would start past the end here. A suffix
    // "(a) b" passes and becomes "(a)b".
    if (bracket != std::string_view::npos && bracket + 1 == suffix.size())
        throw Failure(ErrorKind::InvalidArgument);

    PageEntry& entry = m_page.entry(m_pageCount);
    if (bracket == std::string_view::npos)
        entry.suffix.assign(suffix);
    else
        entry.suffix.assign(suffix.substr(0, bracket + 1)).append(suffix.substr(bracket + 2));

    // A one-word name is the epithet, with no genus.
    const std::size_t s = name.find(' ');
    // The genus keeps its blank: "Abies alba var. x" splits into "Abies ", "alba" and " var. x".
    const std::string_view genus = s == std::string_view::npos ? std::string_view() : name.substr(0, s + 1);
    std::string_view epithet = name.substr(genus.size());
    const std::size_t t = epithet.find(' ');
    if (t == std::string_view::npos) {
        // A single blank stands for no further words; twoColumnCell tests for exactly this value.
        entry.rest.assign(1, ' ');
    } else {
        entry.rest.assign(epithet.substr(t));
        epithet = epithet.substr(0, t);
    }
    entry.genus.assign(genus);
    entry.epithet.assign(epithet);

    // Both columns are full: with 50 names per column, at the 100th entry.
    if (m_pageCount == checkedInt16(2 * m_namesPerColumn))
        writePage();
}

std::string TwoColReport::twoColumnCell(const PageBuffer& page, int j, bool firstRow) const
{
    const PageEntry& entry = page.entry(j);
    std::string_view genus = entry.genus;
    std::string_view epithet = entry.epithet;
    // A first row shows its name in full and never looks at entry j - 1. Below it, a repeated
    // epithet is blanked only when further words follow, so a repeated two-word name still shows
    // its epithet.
    if (!firstRow) {
        const PageEntry& above = page.entry(j - 1);
        if (entry.genus == above.genus) {
            genus = "    ";
            if (entry.rest != " " && entry.epithet == above.epithet)
                epithet = "  ";
        }
    }
    std::string cell;
    cell.reserve(genus.size() + epithet.size() + entry.rest.size() + 1 + entry.suffix.size());
    cell.append(genus).append(epithet).append(entry.rest).append(1, ' ').append(entry.suffix);
    return cell;
}

void TwoColReport::writePage()
{
    writeTwoColumnRows(*m_channels, kOutput, m_page, m_pageCount,
                       [this](const PageBuffer& page, int j, bool firstRow) { return twoColumnCell(page, j, firstRow); });
    // The next name goes into entry 1 again.
    m_pageCount = 0;
    if (!m_lastPage)
        m_channels->writeLine(kOutput, kFormFeedLine);
}

void TwoColReport::writeLastPage()
{
    // An odd count gets a blank partner, 7 entries becoming 8; m_nameCount stays, so the padding
    // is not in the printed total.
    if (m_pageCount % 2 != 0) {
        PageEntry& padding = m_page.entry(m_pageCount + 1);
        padding.genus.assign(1, ' ');
        padding.epithet.assign(1, ' ');
        padding.rest.assign(1, ' ');
        padding.suffix.assign(1, ' ');
        m_pageCount = checkedInt16(m_pageCount + 1);
    }
    // Set before writePage, which would otherwise end the page with a form feed.
    m_lastPage = true;
    writePage();
}

void TwoColReport::writeClosingLines()
{
    writeLastPage();
    m_channels->writeLine(kOutput, "");
    m_channels->writeLine(kOutput, "Number of names =  " + printedNumber(m_nameCount));
}

} // namespace ombrix

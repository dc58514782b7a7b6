#include "core/pick/PickSelection.h"

#include "core/common/ChannelTable.h"
#include "core/common/CodePage.h"
#include "core/common/FilePaths.h"
#include "core/common/Int16.h"
#include "core/common/ItemsFile.h"
#include "core/common/Blanks.h"
#include "core/common/NumberText.h"
#include "core/pick/PickReport.h"

#include <algorithm>

namespace ombrix {

namespace {

constexpr int kItems = 1;
constexpr int kPikitems = 2;
constexpr int kNumbers = 3;
constexpr std::size_t kEntryNumberWidth = 8;

bool startsWithDigit(std::string_view text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

} // namespace

PickSelection::PickSelection(ChannelTable& channels, PickReport& report) : m_channels(channels), m_report(report) {}

void PickSelection::openItemsFile(const std::string& itemsPath, const std::string& givenOutputPath)
{
    m_pathOpenedLast = itemsPath;
    m_itemsNotFound = 0;
    m_improperRange.reset();
    m_channels.openInput(kItems, itemsPath);
    const TextForm& form = m_channels.inputForm(kItems);
    m_itemsEncoding = form.encoding;
    m_searchFromTop = true;
    m_itemNumber = 0;
    m_itemOffsets.clear();
    m_countKnown = false;

    const std::string outputPath = givenOutputPath.empty()
        ? siblingOutputPath(itemsPath, kOutputName, m_channels.pathForm())
        : givenOutputPath;
    m_pathOpenedLast = outputPath;
    m_channels.openOutput(kPikitems, outputPath, m_channels.lineEnd(kItems), form);
    m_outputPath = outputPath;
}

void PickSelection::openNumbersFile(const std::string& numbersPath)
{
    m_pathOpenedLast = numbersPath;
    m_channels.openInput(kNumbers, numbersPath);
    m_numbersEncoding = m_channels.inputForm(kNumbers).encoding;
}

void PickSelection::writeHead()
{
    m_channels.writeLine(kPikitems, "");
    m_channels.writeLine(kPikitems, "*SHOW:  Selected items.");
    m_channels.writeLine(kPikitems, "");
    m_channels.writeLine(kPikitems, "*ITEM DESCRIPTIONS");
    m_channels.writeLine(kPikitems, "");
}

bool PickSelection::filesOpen() const
{
    return m_channels.isOpen(kItems) || m_channels.isOpen(kPikitems) || m_channels.isOpen(kNumbers);
}

bool PickSelection::takeNumberLine(std::string_view line, TextEncoding encoding)
{
    std::string_view rest = line;
    for (;;) {
        const std::size_t blank = rest.find(' ');
        const std::string_view token = rest.substr(0, blank);
        const bool lastToken = blank == std::string_view::npos;
        if (!lastToken)
            rest = trimLeadingBlanks(rest.substr(blank + 1));

        std::int16_t first;
        std::int16_t last;
        const std::size_t minus = token.find('-');
        if (minus != std::string_view::npos) {
            first = leadingNumberValue(token.substr(0, minus));
            last = leadingNumberValue(token.substr(minus + 1));
        } else {
            first = last = leadingNumberValue(token);
        }
        if (first > last) {
            m_improperRange = RunMessage{.id = MessageId::ImproperRange, .arguments = {textToUtf8(token, encoding)}};
            m_report.message(*m_improperRange);
            return false;
        }
        // Counted in int so that a range ending at 32767 stops there.
        for (int k = first; k <= last; ++k)
            extractItem(static_cast<std::int16_t>(k));
        if (lastToken)
            return true;
    }
}

bool PickSelection::takeNumbersFile()
{
    std::string line;
    while (!m_channels.atEnd(kNumbers)) {
        const unsigned long long lineStart = m_channels.linePosition(kNumbers);
        m_channels.readLine(kNumbers, line);
        const std::string_view numbers = trimBlanks(line);
        if (!startsWithDigit(numbers))
            continue;
        const std::optional<InputChannel::LeftOut> middle = m_channels.leftOut(kNumbers, lineStart);
        if (!(middle ? takeLongNumberLine(line, *middle) : takeNumberLine(numbers, m_numbersEncoding)))
            return false;
    }
    return true;
}

// Every number of a line counts, also in the middle that its read left out:
// the line is taken again in parts that end at a blank, which name what the
// whole line names. Of a word longer than kKeptToken, only its start is read.
bool PickSelection::takeLongNumberLine(std::string_view line, const InputChannel::LeftOut& middle)
{
    constexpr std::size_t kKeptToken = 64 * 1024;
    std::string pending;
    bool going = true;
    const auto take = [&](std::string_view piece) {
        if (!going)
            return;
        pending.append(piece);
        const std::size_t blank = pending.rfind(' ');
        if (blank == std::string::npos) {
            if (pending.size() > kKeptToken)
                pending.resize(kKeptToken);
            return;
        }
        const std::string_view part = trimBlanks(std::string_view(pending).substr(0, blank));
        going = part.empty() || takeNumberLine(part, m_numbersEncoding);
        pending.erase(0, blank + 1);
    };
    take(line.substr(0, middle.at));
    m_channels.readLeftOut(kNumbers, middle, take);
    take(line.substr(middle.at));
    const std::string_view last = trimBlanks(pending);
    return going && (last.empty() || takeNumberLine(last, m_numbersEncoding));
}

void PickSelection::extractItem(std::int16_t n)
{
    if (n < 1)
        return;
    if (!findItem(n)) {
        ++m_itemsNotFound;
        m_report.message({.id = MessageId::ItemNotFound,
                          .arguments = {std::to_string(n), std::to_string(m_itemOffsets.size())},
                          .warning = true});
        m_searchFromTop = true;
        return;
    }
    copyItem(n);
}

// Leaves m_currentLine holding the item line of item n and the reading
// position just after it; false when the file has fewer than n items.
bool PickSelection::findItem(std::int16_t n)
{
    const auto passed = static_cast<std::int16_t>(m_itemOffsets.size());
    if (m_countKnown && n > passed)
        return false;
    if (m_searchFromTop || n < m_itemNumber) {
        // From the top, but straight to item n or to the furthest item line
        // passed so far.
        const std::int16_t start = std::min(n, passed);
        if (start >= 1) {
            m_channels.seekLine(kItems, m_itemOffsets[start - 1]);
            m_channels.readLine(kItems, m_currentLine);
            m_itemNumber = start;
        } else {
            m_channels.rewind(kItems);
            m_itemNumber = 0;
            if (!readToNextItemLine()) {
                m_countKnown = true;
                return false;
            }
        }
        m_searchFromTop = false;
    } else if (n > m_itemNumber && n <= passed) {
        // Ahead, but passed before: straight to its item line as well.
        m_channels.seekLine(kItems, m_itemOffsets[n - 1]);
        m_channels.readLine(kItems, m_currentLine);
        m_itemNumber = n;
    }
    while (m_itemNumber < n) {
        if (!readToNextItemLine()) {
            m_countKnown = true;
            return false;
        }
    }
    return true;
}

bool PickSelection::readToNextItemLine()
{
    unsigned long long at = 0;
    if (!m_channels.readLineHolding(kItems, '#', m_currentLine, at))
        return false;
    passItemLine(checkedInt16(m_itemNumber + 1), at);
    return true;
}

void PickSelection::passItemLine(std::int16_t number, unsigned long long offset)
{
    m_itemNumber = number;
    if (static_cast<std::size_t>(number) > m_itemOffsets.size())
        m_itemOffsets.push_back(offset);
}

// Lists item n and copies its lines, up to the next item line, which then
// stands as the current line of item n + 1.
void PickSelection::copyItem(std::int16_t n)
{
    // The entry is built in a text kept from item to item, so that a long
    // range makes no allocation per item.
    const std::string_view name = namePortion(m_currentLine, m_itemsEncoding);
    m_entry.clear();
    appendSignPlaceNumber(m_entry, n);
    padRightInPlace(m_entry, kEntryNumberWidth);
    m_entry.append(name);
    m_report.addListEntry(asUtf8(m_entry, m_itemsEncoding, m_entryText));
    m_channels.writeReadLine(kPikitems, kItems, m_currentLine, m_itemOffsets[n - 1]);
    unsigned long long at = 0;
    if (!m_channels.copyLinesBeforeHolding(kItems, kPikitems, '#', m_line, at)) {
        m_countKnown = true;
        m_searchFromTop = true;
        return;
    }
    passItemLine(checkedInt16(n + 1), at);
    m_currentLine.swap(m_line);
}

} // namespace ombrix

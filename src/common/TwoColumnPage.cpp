#include "common/TwoColumnPage.h"

#include "common/ChannelTable.h"
#include "common/Failure.h"

namespace ombrix {

namespace {

// Builds the row in line, reusing its storage from row to row.
void assignTwoColumnLine(std::string& line, std::string_view left, std::string_view right)
{
    line.assign(left.substr(0, kCellWidth));
    line.append(kSecondColumn - 1 - line.size(), ' ');
    line.append(right.substr(0, kCellWidth));
}

} // namespace

std::string twoColumnLine(std::string_view left, std::string_view right)
{
    std::string line;
    assignTwoColumnLine(line, left, right);
    return line;
}

PageEntry& PageBuffer::entry(int k)
{
    if (k < 0 || k > kCapacity)
        throw Failure(ErrorKind::SubscriptOutOfRange);
    return m_entries[static_cast<std::size_t>(k)];
}

const PageEntry& PageBuffer::entry(int k) const
{
    if (k < 0 || k > kCapacity)
        throw Failure(ErrorKind::SubscriptOutOfRange);
    return m_entries[static_cast<std::size_t>(k)];
}

void writeTwoColumnRows(ChannelTable& channels, int channel, const PageBuffer& page, int pageCount,
                        const CellBuilder& cell)
{
    writeTwoColumnRows(channels, channel, page, pageCount,
                       CellFiller([&cell](const PageBuffer& p, int j, bool firstRow, std::string& text) {
                           text = cell(p, j, firstRow);
                       }));
}

void writeTwoColumnRows(ChannelTable& channels, int channel, const PageBuffer& page, int pageCount,
                        const CellFiller& cell)
{
    const int half = pageCount / 2;
    std::string left;
    std::string right;
    std::string line;
    for (int i = 1; i <= half; ++i) {
        const bool firstRow = i == 1;
        cell(page, i, firstRow, left);
        cell(page, i + half, firstRow, right);
        assignTwoColumnLine(line, left, right);
        channels.writeLine(channel, line);
    }
}

} // namespace ombrix

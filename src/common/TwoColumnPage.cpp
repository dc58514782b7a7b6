#include "common/TwoColumnPage.h"

#include "common/ChannelTable.h"
#include "common/Failure.h"

namespace ombrix {

std::string twoColumnLine(std::string_view left, std::string_view right)
{
    std::string line(left.substr(0, kCellWidth));
    line.append(kSecondColumn - 1 - line.size(), ' ');
    line.append(right.substr(0, kCellWidth));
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
    const int half = pageCount / 2;
    for (int i = 1; i <= half; ++i) {
        const bool firstRow = i == 1;
        channels.writeLine(channel, twoColumnLine(cell(page, i, firstRow), cell(page, i + half, firstRow)));
    }
}

} // namespace ombrix

#include "core/common/TwoColumnPage.h"

#include "core/common/ChannelTable.h"
#include "core/common/Failure.h"

namespace ombrix {

std::string twoColumnLine(std::string_view left, std::string_view right, TextEncoding encoding)
{
    TwoColumnRow row(encoding);
    row.append(left);
    row.endLeftCell();
    row.append(right);
    return std::string(row.text());
}

void refusePageEntry() { throw Failure(ErrorKind::SubscriptOutOfRange); }

void writeTwoColumnRows(ChannelTable& channels, int channel, int pageCount, TextEncoding encoding,
                        const CellBuilder& cell)
{
    writeTwoColumnRows(channels, channel, pageCount, encoding, CellAppender([&cell](int j, bool firstRow, TwoColumnRow& row) {
                           row.append(cell(j, firstRow));
                       }));
}

void writeTwoColumnRows(ChannelTable& channels, int channel, int pageCount, TextEncoding encoding,
                        const CellAppender& cell)
{
    const int half = pageCount / 2;
    TwoColumnRow row(encoding);
    for (int i = 1; i <= half; ++i) {
        const bool firstRow = i == 1;
        row.clear();
        cell(i, firstRow, row);
        row.endLeftCell();
        cell(i + half, firstRow, row);
        channels.writeLine(channel, row.text());
    }
}

} // namespace ombrix

#include "core/common/TwoColumnPage.h"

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
    writeTwoColumnRows(channels, channel, pageCount, encoding,
                       [&cell](int j, bool firstRow, TwoColumnRow& row) { row.append(cell(j, firstRow)); });
}

} // namespace ombrix

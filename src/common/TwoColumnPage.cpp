#include "common/TwoColumnPage.h"

#include "common/ChannelTable.h"
#include "common/Failure.h"

namespace ombrix {

namespace {

// A row is built in one text: the left cell is appended, then cut to its
// width and followed by blanks up to the second column; the right cell is
// appended after them and cut to its width.
void endLeftCell(std::string& row)
{
    if (row.size() > kCellWidth)
        row.resize(kCellWidth);
    row.append(kSecondColumn - 1 - row.size(), ' ');
}

void endRightCell(std::string& row)
{
    if (row.size() > kSecondColumn - 1 + kCellWidth)
        row.resize(kSecondColumn - 1 + kCellWidth);
}

} // namespace

std::string twoColumnLine(std::string_view left, std::string_view right)
{
    std::string line(left);
    endLeftCell(line);
    line.append(right);
    endRightCell(line);
    return line;
}

void refusePageEntry() { throw Failure(ErrorKind::SubscriptOutOfRange); }

void writeTwoColumnRows(ChannelTable& channels, int channel, int pageCount, const CellBuilder& cell)
{
    writeTwoColumnRows(channels, channel, pageCount, CellAppender([&cell](int j, bool firstRow, std::string& row) {
                           row.append(cell(j, firstRow));
                       }));
}

// Each row is built in place as twoColumnLine builds it, in a text kept from
// row to row.
void writeTwoColumnRows(ChannelTable& channels, int channel, int pageCount, const CellAppender& cell)
{
    const int half = pageCount / 2;
    std::string row;
    for (int i = 1; i <= half; ++i) {
        const bool firstRow = i == 1;
        row.clear();
        cell(i, firstRow, row);
        endLeftCell(row);
        cell(i + half, firstRow, row);
        endRightCell(row);
        channels.writeLine(channel, row);
    }
}

} // namespace ombrix

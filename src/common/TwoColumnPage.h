#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace ombrix {

class ChannelTable;

// A printer page break: the form-feed character alone on its line.
inline constexpr std::string_view kFormFeedLine = "\f";

// A cell is cut to 38 characters and the second cell starts at column 40.
constexpr std::size_t kCellWidth = 38;
constexpr std::size_t kSecondColumn = 40;
std::string twoColumnLine(std::string_view left, std::string_view right);

// One name of a two-column page, split into the parts the page writer joins.
// Names fills numberText; TwoCol fills suffix.
struct PageEntry {
    std::string numberText;
    std::string genus;
    std::string epithet;
    std::string rest;
    std::string suffix;
};

// The page buffer: entries 1 to 200 (entry 0 exists and is never used).
// Asking for any other entry fails with kind 9.
class PageBuffer {
public:
    static constexpr int kCapacity = 200;
    PageEntry& entry(int k);
    const PageEntry& entry(int k) const;

private:
    std::array<PageEntry, kCapacity + 1> m_entries;
};

// Builds the cell of entry j; firstRow is true for the first row of a page,
// which never blanks a repeated word.
using CellBuilder = std::function<std::string(const PageBuffer& page, int j, bool firstRow)>;
// The same, appending the cell to the row being built, which the row loop
// reuses from row to row: a long list makes no allocation per cell, and a
// cell is never built apart only to be copied into its row.
using CellAppender = std::function<void(const PageBuffer& page, int j, bool firstRow, std::string& row)>;

// Writes entries 1..pageCount as pageCount / 2 two-column rows: row i holds
// entry i on the left and entry i + pageCount / 2 on the right.
void writeTwoColumnRows(ChannelTable& channels, int channel, const PageBuffer& page, int pageCount,
                        const CellBuilder& cell);
void writeTwoColumnRows(ChannelTable& channels, int channel, const PageBuffer& page, int pageCount,
                        const CellAppender& cell);

} // namespace ombrix

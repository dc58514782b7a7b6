#pragma once

#include <algorithm>
#include <array>
#include <cstring>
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

// A two-column row as it is built: the left cell, blanks up to the second
// column, the right cell. Each cell is cut at its width, so what would fall
// past it is dropped as it comes.
class TwoColumnRow {
public:
    void append(std::string_view text)
    {
        const std::size_t n = std::min(text.size(), m_limit - m_size);
        if (n > 0)
            std::memcpy(m_text.data() + m_size, text.data(), n);
        m_size += n;
    }
    void append(char c)
    {
        if (m_size < m_limit)
            m_text[m_size++] = c;
    }
    // Blanks up to the second column, where the right cell begins.
    void endLeftCell()
    {
        std::memset(m_text.data() + m_size, ' ', kSecondColumn - 1 - m_size);
        m_size = kSecondColumn - 1;
        m_limit = m_text.size();
    }
    void clear()
    {
        m_size = 0;
        m_limit = kCellWidth;
    }
    std::string_view text() const { return std::string_view(m_text.data(), m_size); }

private:
    std::array<char, kSecondColumn - 1 + kCellWidth> m_text;
    std::size_t m_size = 0;
    std::size_t m_limit = kCellWidth;
};

// Fails with kind 9, for an entry outside the page buffer.
[[noreturn]] void refusePageEntry();

// The page buffer: entries 1 to 200 (entry 0 exists and is never used).
// Asking for any other entry fails with kind 9. Each tool keeps entries of
// its own kind: the parts of a name that its page writer joins.
template <typename Entry>
class PageBuffer {
public:
    static constexpr int kCapacity = 200;
    Entry& entry(int k)
    {
        if (k < 0 || k > kCapacity) [[unlikely]]
            refusePageEntry();
        return m_entries[static_cast<std::size_t>(k)];
    }
    const Entry& entry(int k) const
    {
        if (k < 0 || k > kCapacity) [[unlikely]]
            refusePageEntry();
        return m_entries[static_cast<std::size_t>(k)];
    }

private:
    std::array<Entry, kCapacity + 1> m_entries;
};

// Builds the cell of entry j; firstRow is true for the first row of a page,
// which never blanks a repeated word.
using CellBuilder = std::function<std::string(int j, bool firstRow)>;
// The same, appending the cell to the row being built: a cell is never built
// apart only to be copied into its row.
using CellAppender = std::function<void(int j, bool firstRow, TwoColumnRow& row)>;

// Writes entries 1..pageCount as pageCount / 2 two-column rows: row i holds
// entry i on the left and entry i + pageCount / 2 on the right.
void writeTwoColumnRows(ChannelTable& channels, int channel, int pageCount, const CellBuilder& cell);
void writeTwoColumnRows(ChannelTable& channels, int channel, int pageCount, const CellAppender& cell);

} // namespace ombrix

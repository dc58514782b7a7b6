#pragma once

#include "core/common/ChannelTable.h"
#include "core/common/CharacterRules.h"
#include "core/common/Utf8Sequences.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ombrix {

class ChannelTable;

// A printer page break: the form-feed character alone on its line.
inline constexpr std::string_view kFormFeedLine = "\f";

// A cell is cut to 38 characters and the second cell starts at column 40,
// both counted in characters of the file's encoding.
constexpr std::size_t kCellWidth = 38;
constexpr std::size_t kSecondColumn = 40;
std::string twoColumnLine(std::string_view left, std::string_view right,
                          TextEncoding encoding = TextEncoding::Windows1252);

// Copies n bytes that do not overlap. The parts of a cell are a few bytes
// each: copied here with a load or two of their own, rather than in a call
// to the C library's copy for every part, which costs more than the copy.
inline void copyBytes(char* to, const char* from, std::size_t n)
{
    if (n >= 8 && n <= 16) {
        // Two loads of eight that overlap in the middle.
        std::uint64_t head, tail;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + n - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + n - 8, &tail, 8);
    } else if (n >= 4 && n < 8) {
        std::uint32_t head, tail;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + n - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + n - 4, &tail, 4);
    } else if (n > 16) {
        std::memcpy(to, from, n);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            to[i] = from[i];
    }
}

// Texts that may be read this many bytes past their end, for copyBlocks.
inline constexpr std::size_t kCopySlack = 16;

// Copies n bytes in whole blocks of 16: up to kCopySlack - 1 bytes past
// from + n are read and as many past to + n written. For a text that is
// copied often, kept with that slack after it, into a buffer with the same.
inline void copyBlocks(char* to, const char* from, std::size_t n)
{
    for (std::size_t at = 0; at < n; at += 16)
        std::memcpy(to + at, from + at, 16);
}

// Whether two texts that may be read kCopySlack bytes past their ends are
// the same: a short one in one comparison of 16 bytes, where the C library's
// comparison costs a call.
inline bool sameBlockText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
#if defined(__SSE2__)
    if (a.size() <= 16) {
        const __m128i left = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a.data()));
        const __m128i right = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b.data()));
        const auto equal = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(left, right)));
        const unsigned wanted = (1u << a.size()) - 1;
        return (equal & wanted) == wanted;
    }
#endif
    return std::memcmp(a.data(), b.data(), a.size()) == 0;
}

// Blanks to copy with copyBlocks: up to 16 of them, with the slack after.
inline constexpr char kBlankBlock[16 + kCopySlack] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                                      ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                                      ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

// A two-column row as it is built: the left cell, blanks up to the second
// column, the right cell. Each cell is cut at its width, so what would fall
// past it is dropped as it comes; a character is kept whole or dropped.
class TwoColumnRow {
public:
    explicit TwoColumnRow(TextEncoding encoding = TextEncoding::Windows1252) : m_encoding(encoding)
    {
        m_text.resize(4 * (kSecondColumn - 1 + kCellWidth));
    }

    void append(std::string_view text)
    {
        // An ASCII part counts a byte a character in either encoding, and
        // none of its bytes joins the character in front of it: the usual
        // part is cut here, at once.
        if (m_encoding == TextEncoding::Windows1252 || isAsciiText(text.data(), text.size())) [[likely]] {
            const std::size_t n = std::min(text.size(), m_limit - m_characters);
            appendCut(text, n, n);
        } else {
            appendCharacters(text);
        }
    }
    // Appends blanks blanks (at most 16), then text, a text in which no
    // character joins another, whose second bytes of sequences of two are
    // seconds (see twoByteSecondsOfShortText; 0 in Windows-1252 or ASCII),
    // and which may be read kCopySlack bytes past its end. Both are copied
    // in blocks and cut once at the cell's width, where a cell appended part
    // by part would count and cut each part.
    void appendBlankedText(std::size_t blanks, std::string_view text, std::uint64_t seconds)
    {
        const std::size_t size = blanks + text.size();
        char* to = room(size + kCopySlack);
        copyBlocks(to, kBlankBlock, blanks);
        copyBlocks(to + blanks, text.data(), text.size());
        // Counted whether or not the text holds any such byte: a test for
        // none would be a branch that UTF-8 text takes either way. (Windows-1252
        // has none.)
        const std::size_t secondBytes = m_encoding == TextEncoding::Utf8 ? setBitCount(seconds) : 0;
        const std::size_t characters = blanks + text.size() - secondBytes;
        const std::size_t room = m_limit - m_characters;
        if (characters <= room) {
            m_size += size;
            m_characters += characters;
            return;
        }
        m_cut = true;
        m_characters = m_limit;
        if (blanks >= room) {
            m_size += room;
            return;
        }
        const std::size_t kept = room - blanks;
        m_size += blanks + firstCharactersSize(seconds, kept);
    }
    void append(char c)
    {
        if (m_characters < m_limit) {
            *place(1) = c;
            ++m_characters;
        } else {
            m_cut = true;
        }
    }
    // Blanks up to the second column, where the right cell begins: copied
    // in blocks from kBlankBlock.
    void endLeftCell()
    {
        const std::size_t blanks = kSecondColumn - 1 - m_characters;
        static_assert(kSecondColumn - 1 <= 3 * 16 && sizeof kBlankBlock >= 16 + kCopySlack);
        char* to = room(3 * 16);
        for (std::size_t at = 0; at < blanks; at += 16)
            std::memcpy(to + at, kBlankBlock, 16);
        m_size += blanks;
        m_characters = kSecondColumn - 1;
        m_limit = kSecondColumn - 1 + kCellWidth;
        m_cut = false;
    }
    // The line end after the right cell, so that the row goes to its
    // channel as one text (see OutputChannel::writeEndedLine).
    void endLine(std::string_view lineEnd) { std::memcpy(place(lineEnd.size()), lineEnd.data(), lineEnd.size()); }
    void clear()
    {
        m_size = 0;
        m_characters = 0;
        m_limit = kCellWidth;
        m_cut = false;
    }
    std::string_view text() const { return std::string_view(m_text.data(), m_size); }

private:
    // append for a UTF-8 part that holds a byte beyond ASCII.
    void appendCharacters(std::string_view text);
    // The first n bytes of text, which hold characters characters, go into
    // the row; what is left of text is dropped at the cut.
    void appendCut(std::string_view text, std::size_t n, std::size_t characters)
    {
        m_characters += characters;
        if (n < text.size())
            m_cut = true;
        if (n > 0)
            copyBytes(place(n), text.data(), n);
    }
    // Room for n more bytes at the end of the row's text, where they may
    // be written; place also counts them in.
    char* room(std::size_t n)
    {
        if (m_size + n > m_text.size())
            m_text.resize(std::max(2 * m_text.size(), m_size + n));
        return m_text.data() + m_size;
    }
    char* place(std::size_t n)
    {
        char* at = room(n);
        m_size += n;
        return at;
    }

    // Not of a fixed size: marks that join the character in front of them
    // count for no character, so a cell of 38 characters has no bound in
    // bytes. A row
    // keeps its storage from row to row; what a row of whole characters
    // needs is there from the start.
    std::string m_text;
    std::size_t m_size = 0;
    std::size_t m_characters = 0;
    std::size_t m_limit = kCellWidth;
    // Something given to the cell was dropped at its cut.
    bool m_cut = false;
    TextEncoding m_encoding;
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

// The encodings of a page file: added, that of the text the tool adds (a
// heading, a file name, the date), which takes the user's encoding when the
// input is plain ASCII; counting, that in which the names count, alike in
// either; and whether the input is UTF-8 of two-byte sequences only (see
// TextForm::twoByteSequencesOnly).
struct PageEncodings {
    TextEncoding added;
    TextEncoding counting;
    bool twoByteSequencesOnly = false;
};

// Opens the input on channel input and the page file on channel output,
// with the input's line ends and form.
PageEncodings openPageChannels(ChannelTable& channels, int input, int output, const std::string& inputPath,
                               const std::string& outputPath);

// The head of a page file: two empty lines, the heading line, three empty
// lines.
void writePageHeading(ChannelTable& channels, int output, const std::string& headingLine);

// Builds the cell of entry j; firstRow is true for the first row of a page,
// which never blanks a repeated word.
using CellBuilder = std::function<std::string(int j, bool firstRow)>;

// Writes entries 1..pageCount as pageCount / 2 two-column rows: row i holds
// entry i on the left and entry i + pageCount / 2 on the right.
void writeTwoColumnRows(ChannelTable& channels, int channel, int pageCount, TextEncoding encoding,
                        const CellBuilder& cell);
// The same with appendCell(j, firstRow, row) appending the cell of entry j
// to the row being built: a cell is never built apart only to be copied into
// its row, and the cell's code is built into the loop over the rows.
template <typename AppendCell>
void writeTwoColumnRows(ChannelTable& channels, int channel, int pageCount, TextEncoding encoding,
                        const AppendCell& appendCell)
{
    const int half = pageCount / 2;
    if (half < 1)
        return;
    OutputChannel& out = channels.outputOn(channel);
    const std::string_view lineEnd = out.lineEndBytes();
    TwoColumnRow row(encoding);
    for (int i = 1; i <= half; ++i) {
        const bool firstRow = i == 1;
        row.clear();
        appendCell(i, firstRow, row);
        row.endLeftCell();
        appendCell(i + half, firstRow, row);
        row.endLine(lineEnd);
        out.writeEndedLine(row.text());
    }
}

} // namespace ombrix

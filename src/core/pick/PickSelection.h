#pragma once

#include "core/common/CodePage.h"
#include "core/common/InputChannel.h"
#include "core/common/RunReport.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

class ChannelTable;
class PickReport;

// The work of a Pick selection: the Items file read on channel 1, every item
// taken copied line by line to Pikitems on channel 2, and in file mode the
// numbers file read on channel 3. Lines are bytes as read.
//
// The Items file is read forward and goes back only for a number below the
// item at hand. The byte offsets of the item lines passed so far are kept (the
// offsets only, never the items), so that going back seeks straight to the
// item instead of reading again from the top; once the end of the file has
// been met the item count is known, so that a number beyond it is answered
// without reading. What is listed, written and shown stays exactly what
// reading again from the top would give.
class PickSelection {
public:
    static constexpr const char* kOutputName = "Pikitems";

    PickSelection(ChannelTable& channels, PickReport& report);

    // Opens the Items file on channel 1 and Pikitems on channel 2, at
    // outputPath or, when that is empty, beside the Items file.
    void openItemsFile(const std::string& itemsPath, const std::string& outputPath = {});
    void openNumbersFile(const std::string& numbersPath);
    // The five head lines of Pikitems.
    void writeHead();
    bool filesOpen() const;

    // Extracts every item that a line of numbers names, in order. False when
    // an improper range has ended the selection (its message has been shown).
    // A typed line is UTF-8; a line of the numbers file is in that file's
    // encoding.
    bool takeNumberLine(std::string_view typedLine) { return takeNumberLine(typedLine, TextEncoding::Utf8); }
    bool takeNumberLine(std::string_view line, TextEncoding encoding);
    // Takes every line of the numbers file that begins with a digit.
    bool takeNumbersFile();

    // Pikitems of the latest selection that opened its files; empty before.
    const std::string& outputPath() const { return m_outputPath; }
    // The path of the latest open attempt, named when a file cannot be found.
    const std::string& pathOpenedLast() const { return m_pathOpenedLast; }
    // Since the Items file was last opened: the numbers not found, and the
    // improper range that ended the selection, if one did.
    int itemsNotFound() const { return m_itemsNotFound; }
    const std::optional<RunMessage>& improperRange() const { return m_improperRange; }

private:
    bool takeLongNumberLine(std::string_view line, const InputChannel::LeftOut& middle);
    void extractItem(std::int16_t n);
    bool findItem(std::int16_t n);
    bool readToNextItemLine();
    // Counts the item line of item number, which was read at offset.
    void passItemLine(std::int16_t number, unsigned long long offset);
    void copyItem(std::int16_t n);

    ChannelTable& m_channels;
    PickReport& m_report;
    std::string m_outputPath;
    std::string m_pathOpenedLast;
    int m_itemsNotFound = 0;
    std::optional<RunMessage> m_improperRange;

    TextEncoding m_itemsEncoding = TextEncoding::Windows1252;
    TextEncoding m_numbersEncoding = TextEncoding::Windows1252;
    bool m_searchFromTop = true;
    std::int16_t m_itemNumber = 0;
    std::string m_currentLine;
    std::string m_line;
    // The list entry of the item being copied, and its text as UTF-8 when it
    // needs converting.
    std::string m_entry;
    std::string m_entryText;
    // Offset of the item line of item k at index k - 1, for items 1 up to the
    // furthest one passed.
    std::vector<unsigned long long> m_itemOffsets;
    // True once the end of the file has been met: m_itemOffsets then holds
    // every item line of the file.
    bool m_countKnown = false;
};

} // namespace ombrix

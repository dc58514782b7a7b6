#include "core/common/TwoColumnPage.h"

#include "core/common/Failure.h"
#include "core/common/LocaleEncoding.h"

namespace ombrix {

std::string twoColumnLine(std::string_view left, std::string_view right, TextEncoding encoding)
{
    TwoColumnRow row(encoding);
    row.append(left);
    row.endLeftCell();
    row.append(right);
    return std::string(row.text());
}

void TwoColumnRow::appendCharacters(std::string_view text)
{
    // Most parts beyond ASCII hold letters with accents alone (below the
    // first mark that joins a letter) and fit the cell whole: counted so.
    if (const std::optional<std::size_t> count = twoByteCharacterCount(text);
        count && *count <= m_limit - m_characters) {
        appendCut(text, text.size(), *count);
        return;
    }
    // Marks at the start of a text belong to the character in front of them
    // in the row: kept with it, or dropped with it. (Those that start the
    // right cell go with the blank in front of it.)
    if (m_characters > 0 && !text.empty() && static_cast<unsigned char>(text[0]) >= kLowestExtendingLead) {
        const std::size_t joining = joiningPrefixSize(text);
        if (joining > 0 && !m_cut)
            std::memcpy(place(joining), text.data(), joining);
        text.remove_prefix(joining);
    }
    std::size_t taken = 0;
    const std::size_t n = characterPrefixSize(text, m_limit - m_characters, m_encoding, &taken);
    appendCut(text, n, taken);
}

PageEncodings openPageChannels(ChannelTable& channels, int input, int output, const std::string& inputPath,
                               const std::string& outputPath)
{
    channels.openInput(input, inputPath);
    const TextForm& form = channels.inputForm(input);
    const PageEncodings encodings{addedTextEncoding(form), countingEncoding(form), form.twoByteSequencesOnly};
    channels.openOutput(output, outputPath, channels.lineEnd(input), form);
    return encodings;
}

void writePageHeading(ChannelTable& channels, int output, const std::string& headingLine)
{
    channels.writeLine(output, "");
    channels.writeLine(output, "");
    channels.writeLine(output, headingLine);
    for (int i = 0; i < 3; ++i)
        channels.writeLine(output, "");
}

void refusePageEntry() { throw Failure(ErrorKind::SubscriptOutOfRange); }

void writeTwoColumnRows(ChannelTable& channels, int channel, int pageCount, TextEncoding encoding,
                        const CellBuilder& cell)
{
    writeTwoColumnRows(channels, channel, pageCount, encoding,
                       [&cell](int j, bool firstRow, TwoColumnRow& row) { row.append(cell(j, firstRow)); });
}

} // namespace ombrix

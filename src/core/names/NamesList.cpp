/*
 * Turns the item lines of the input into a numbered list of names. write opens both channels and
 * hands each line holding "#" to addTaxonName, which splits the name into a page entry and calls
 * writePage when the page is full; writeLastPage puts out the remainder before the total is
 * written. The page, its entry count and the separator state are shared by these methods, and
 * m_channels and m_encoding must be set before the first name is added.
 */
#include "core/names/NamesList.h"

#include "core/common/ChannelTable.h"
#include "core/common/RunContext.h"
#include "core/common/CharacterRules.h"
#include "core/common/CodePage.h"
#include "core/common/Failure.h"
#include "core/common/FilePaths.h"
#include "core/common/Int16.h"
#include "core/common/ItemsFile.h"
#include "core/common/Blanks.h"
#include "core/common/NumberText.h"

namespace ombrix {

namespace {

constexpr int kInput = 1;
constexpr int kOutput = 2;

// A "<" in front of the first blank keeps the whole text together.
std::size_t splittingBlank(std::string_view text)
{
    const std::size_t blank = text.find(' ');
    const std::size_t comment = text.find('<');
    if (blank == std::string_view::npos || (comment != std::string_view::npos && comment < blank))
        return std::string_view::npos;
    return blank;
}

// Where the middle left out of a long line stands in part, a part of text
// (the straight list writes it back there); none when it falls outside.
std::optional<InputChannel::LeftOut> leftOutWithin(std::string_view part, std::string_view text,
                                                   std::optional<InputChannel::LeftOut> middle)
{
    // part must be a view into text itself, since its start is found by subtracting the two
    // pointers.
    const auto partStart = static_cast<std::size_t>(part.data() - text.data());
    // A place right at the end of the part still counts as inside it.
    if (!middle || middle->at < partStart || middle->at > partStart + part.size())
        return std::nullopt;
    middle->at -= partStart;
    return middle;
}

} // namespace

std::string NamesList::outputPathFor(const std::string& inputPath, PathForm form)
{
    return siblingOutputPath(inputPath, kOutputName, form);
}

void NamesList::write(RunContext& context, const std::string& inputPath, int listFormat,
                      std::int16_t namesPerColumn)
{
    write(context, inputPath, outputPathFor(inputPath, context.pathForm()), listFormat, namesPerColumn);
}

void NamesList::write(RunContext& context, const std::string& inputPath, const std::string& outputPath,
                      int listFormat, std::int16_t namesPerColumn)
{
    ChannelTable& channels = context.channels();
    m_channels = &channels;
    m_listFormat = listFormat;
    m_namesPerColumn = namesPerColumn;
    // The counts and the separator start afresh, so one object can write several lists in turn.
    m_nameCount = 0;
    m_pageCount = 0;
    m_pageSeparator = 0;

    const std::size_t p = folderPartLength(inputPath, channels.pathForm());
    const std::string fileName = givenTextToUtf8(inputPath.substr(p));

    const PageEncodings encodings = openPageChannels(channels, kInput, kOutput, inputPath, outputPath);
    m_encoding = encodings.counting;
    writePageHeading(channels, kOutput,
                     "Taxon list   " + utf8ToText(fileName, encodings.added) + "   " +
                         utf8ToText(context.todayText(), encodings.added));

    // Trimming takes only blanks off, so a line holds "#" exactly when its
    // trimmed text does: the other lines are passed over without a look.
    std::string line;
    unsigned long long lineStart = 0;
    while (channels.readLineHolding(kInput, '#', line, lineStart)) {
        const std::string_view currentLine = trimBlanks(line);
        m_nameCount = checkedInt16(m_nameCount + 1);
        m_pageCount = checkedInt16(m_pageCount + 1);
        // Two-column cells are cut long before any middle left out of a line.
        std::optional<InputChannel::LeftOut> middle;
        // line is compared with its trimmed view, so the place of the middle is counted from the
        // first character that is not a blank.
        if (m_listFormat == StraightList && !InputChannel::keptWhole(line))
            middle = leftOutWithin(currentLine, line, channels.leftOut(kInput, lineStart));
        addTaxonName(std::string(currentLine), middle);
    }
    writeLastPage();

    channels.writeLine(kOutput, "");
    channels.writeLine(kOutput, "Number of names =  " + printedNumber(m_nameCount));
}

// Fills entry m_pageCount, which the caller has already raised for this name, so entries count
// from 1.
void NamesList::addTaxonName(const std::string& currentLine, std::optional<InputChannel::LeftOut> lineMiddle)
{
    NameEntry& entry = m_page.entry(m_pageCount);
    entry.numberText = padRight(signPlaceNumber(m_nameCount), 6);

    const std::string_view portion = namePortion(currentLine, m_encoding);
    // The place is moved a second time, from the start of the trimmed line to the start of the
    // name, which has to be a view into currentLine for this.
    entry.middle = lineMiddle ? leftOutWithin(portion, currentLine, lineMiddle) : std::nullopt;
    std::string name(portion);
    if (m_listFormat == TwoColumn) {
        // The next test reads name[0], so an empty name ends the run here in two-column form; the
        // straight list lets it through.
        if (name.empty())
            throw Failure(ErrorKind::InvalidArgument);
        // A character below "A" is ASCII in either encoding; the marks that
        // join it go with it.
        if (static_cast<unsigned char>(name[0]) < 'A')
            name.erase(0, characterPrefixSize(name, 1, m_encoding));
    }
    // A letter and a full stop are always parted from what follows them.
    if (characterAt(name, 1, m_encoding) == "." && characterAt(name, 2, m_encoding) != " ") {
        // "A.alba" becomes "A. alba", so that the "A." splits off as the genus. A left-out middle
        // at or behind the new blank moves along by one byte.
        const std::size_t at = characterPrefixSize(name, 2, m_encoding);
        name.insert(at, 1, ' ');
        if (entry.middle && entry.middle->at >= at)
            ++entry.middle->at;
    }

    entry.rest = " ";
    // "Abies alba Mill." gives genus "Abies ", epithet "alba" and rest " Mill.". The genus keeps
    // its blank and the rest starts with its own, so the three parts joined give the name back
    // byte for byte and entry.middle still points to the right place.
    const std::size_t s = splittingBlank(name);
    if (s != std::string::npos) {
        entry.genus = name.substr(0, s + 1);
        entry.epithet = name.substr(s + 1);
        const std::size_t t = splittingBlank(entry.epithet);
        if (t != std::string::npos) {
            // The rest has to be copied before the epithet is cut short on the next line.
            entry.rest = entry.epithet.substr(t);
            entry.epithet.resize(t);
        }
    } else {
        // A name that does not split is held whole in genus, with single blanks for the other two
        // parts.
        entry.genus = name;
        entry.epithet = " ";
    }

    // With 60 names per column the page goes out at its 120th name.
    if (m_pageCount == checkedInt16(2 * m_namesPerColumn))
        writePage();
}

// Blanks out what repeats the entry above. "Abies alba var. nana" under "Abies alba" shows only
// its number and " var. nana" after the indent. The first row of a column is written in full, and
// entry j - 1 is not looked at for it.
std::string NamesList::twoColumnCell(int j, bool firstRow) const
{
    const NameEntry& entry = m_page.entry(j);
    std::string_view genus = entry.genus;
    std::string_view epithet = entry.epithet;
    if (!firstRow) {
        const NameEntry& above = m_page.entry(j - 1);
        if (entry.genus == above.genus || characterAt(entry.genus, 1, m_encoding) == ".") {
            genus = "    ";
            // An epithet is blanked only when something follows it; otherwise a repeated name
            // would leave a cell with nothing but its number.
            if (entry.rest != " ") {
                // A comment attached to the epithet above does not count in the comparison:
                // "alba<x>" above still matches "alba".
                const std::string_view aboveEpithet = std::string_view(above.epithet).substr(0, above.epithet.find('<'));
                if (aboveEpithet == entry.epithet)
                    epithet = "  ";
            }
        }
    }
    std::string cell = entry.numberText;
    cell.append(genus).append(epithet).append(entry.rest);
    return cell;
}

void NamesList::writePage()
{
    if (m_listFormat == StraightList) {
        for (int i = 1; i <= m_pageCount; ++i) {
            const NameEntry& entry = m_page.entry(i);
            const std::string text = entry.numberText + entry.genus + entry.epithet + entry.rest;
            if (entry.middle) {
                const std::string_view joined = text;
                // entry.middle counts from the start of the name, so the width of the number in
                // front is added.
                const std::size_t at = entry.numberText.size() + entry.middle->at;
                m_channels->writeLineAround(kOutput, kInput, joined.substr(0, at), *entry.middle, joined.substr(at));
            } else {
                m_channels->writeLine(kOutput, text);
            }
        }
    } else {
        // The separator is 0 before the first page, 1 after a page has been written, and -1 for a
        // short last page, which follows a blank line instead of a form feed.
        if (m_pageSeparator == 1)
            m_channels->writeLine(kOutput, kFormFeedLine);
        else if (m_pageSeparator == -1)
            m_channels->writeLine(kOutput, " ");
        writeTwoColumnRows(*m_channels, kOutput, m_pageCount, m_encoding,
                           CellBuilder([this](int j, bool firstRow) { return twoColumnCell(j, firstRow); }));
    }
    // addTaxonName fills the page again from entry 1.
    m_pageCount = 0;
    m_pageSeparator = 1;
}

void NamesList::writeLastPage()
{
    // An odd count is filled up to an even one with a blank entry, which replaces all that an
    // earlier page left in that place. The straight list gets it too, as a line of four blanks.
    if (m_pageCount % 2 != 0) {
        NameEntry& padding = m_page.entry(m_pageCount + 1);
        padding = NameEntry{" ", " ", " ", " ", std::nullopt};
        m_pageCount = checkedInt16(m_pageCount + 1);
    }
    // The count is tested after the padding: three names count as 4 and take the blank line, five
    // count as 6 and keep the separator as it stands.
    if (m_pageCount < 5)
        m_pageSeparator = -1;
    writePage();
}

} // namespace ombrix

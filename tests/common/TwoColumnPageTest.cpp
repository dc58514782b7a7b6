#include "core/common/Failure.h"
#include "core/common/TwoColumnPage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace ombrix;

TEST(TwoColumnPage, TwoColumnLineCutsCellsAndStartsTheSecondAtColumn40)
{
    // Two characters and 37 spaces fill columns 1 to 39, so the second cell starts at 40.
    EXPECT_EQ(twoColumnLine("ab", "cd"), "ab" + std::string(37, ' ') + "cd");
    const std::string long1(50, 'x');
    const std::string long2(50, 'y');
    const std::string line = twoColumnLine(long1, long2);
    // Both cells are cut to 38 characters; the one space between them puts the second at column 40
    // again.
    EXPECT_EQ(line, std::string(38, 'x') + " " + std::string(38, 'y'));
    EXPECT_EQ(twoColumnLine("", "z  "), std::string(39, ' ') + "z  ");
}

TEST(TwoColumnPage, PageBufferHoldsEntriesOneTo200)
{
    PageBuffer<std::string> page;
    page.entry(200) = "last";
    EXPECT_EQ(page.entry(200), "last");
    for (int k : {201, -1}) {
        SCOPED_TRACE("entry " + std::to_string(k));
        try {
            page.entry(k);
            ADD_FAILURE();
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), ErrorKind::SubscriptOutOfRange);
        }
    }
}

// Combining marks count with the character in front of them, so a cell of
// 38 characters may hold any number of them: the row keeps them all.
TEST(TwoColumnPage, AUtf8RowHoldsACellOfAnyNumberOfMarks)
{
    std::string marked = "e";
    for (int i = 0; i < 400; ++i)
        marked += "\xCC\x81";
    TwoColumnRow row(TextEncoding::Utf8);
    row.append(marked + "abc");
    row.endLeftCell();
    row.append(marked);
    row.append('d');
    EXPECT_EQ(row.text(), marked + "abc" + std::string(35, ' ') + marked + "d");
    EXPECT_EQ(twoColumnLine(marked, marked, TextEncoding::Utf8), marked + std::string(38, ' ') + marked);
    // A stray byte is a character of its own.
    EXPECT_EQ(twoColumnLine(std::string(40, '\x80'), "", TextEncoding::Utf8), std::string(38, '\x80') + " ");
}

// A cell copied whole and cut once (appendBlankedText, with the second bytes
// that twoByteSecondsOfShortText finds) against the same cell appended part
// by part: words of ASCII, letters of two bytes, stray bytes (a lone lead,
// continuation bytes, 0xC0 and 0xC1) and blanks between the words, short and
// past the cut, after 0, 4 or 6 blanks, as the left cell (its blanks up to
// the second column show its count) and as the right one.
TEST(TwoColumnPage, ACellCutOnceIsTheCellAppendedPartByPart)
{
    const std::vector<std::string> pieces = {"a", "Z", "(", ".", "\xC3\xA9", "\xC2\xB2", "\xCB\xBF",
                                             "\xC3", "\x80", "\xBF", "\xC0\xA9", "\xC1"};
    std::mt19937 random(20270102);
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> parts;
        std::string cell;
        const int words = static_cast<int>(random() % 6);
        for (int w = 0; w < words && cell.size() < 50; ++w) {
            std::string word;
            const int length = static_cast<int>(random() % 12);
            for (int i = 0; i < length; ++i)
                word += pieces[random() % pieces.size()];
            for (const std::string& part : {word, std::string(" ")}) {
                parts.push_back(part);
                cell += part;
            }
        }
        cell.resize(std::min<std::size_t>(cell.size(), kShortTextBytes));
        const std::size_t blanks = std::vector<std::size_t>{0, 4, 6}[random() % 3];
        // The cell as a row finds it: with room to be read past its end.
        std::string stored = cell + std::string(kCopySlack, '\xC3');
        const std::string_view text(stored.data(), cell.size());
        std::uint64_t seconds = 0;
        ASSERT_TRUE(twoByteSecondsOfShortText(text, seconds));
        SCOPED_TRACE(testing::Message() << "round " << round << ", blanks " << blanks);

        for (const bool right : {false, true}) {
            TwoColumnRow byParts(TextEncoding::Utf8);
            TwoColumnRow atOnce(TextEncoding::Utf8);
            if (right) {
                byParts.endLeftCell();
                atOnce.endLeftCell();
            }
            byParts.append(std::string(blanks, ' '));
            // The parts cut to the cell as it was cut to the bits.
            std::size_t left = cell.size();
            for (const std::string& part : parts) {
                byParts.append(std::string_view(part).substr(0, std::min(part.size(), left)));
                left -= std::min(part.size(), left);
            }
            atOnce.appendBlankedText(blanks, text, seconds);
            if (!right) {
                byParts.endLeftCell();
                atOnce.endLeftCell();
            }
            ASSERT_EQ(std::string(atOnce.text()), std::string(byParts.text())) << (right ? "right" : "left");
        }
    }
}

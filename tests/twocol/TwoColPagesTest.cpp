#include "core/common/ChannelTable.h"
#include "support/TestSupport.h"
#include "core/common/RunContext.h"
#include "core/twocol/TwoColPages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace ombrix {
namespace {

using test::crlfLines;
using test::FixedToday;
using test::readFile;
using test::TempDir;
using test::writeFile;

const std::string kFormFeed = "\f";

std::string runReport(const TempDir& dir, const std::string& input, std::int16_t namesPerColumn)
{
    const std::string inputPath = dir.file("report.txt");
    writeFile(inputPath, input);
    const FixedToday today;
    RunContext context(RunMachine{.clock = today});
    TwoColPages report;
    report.writeHeading(context, inputPath, "Selected names", namesPerColumn);
    report.readNameLines();
    report.writeClosingLines();
    context.channels().putOutputsInPlace();
    context.channels().closeAll();
    return readFile(dir.file("TwoCol.txt"));
}

// The whole file: the heading, the page lines given, the closing lines.
std::string expectedFile(const std::vector<std::string>& pageLines, int count)
{
    std::vector<std::string> lines = {"", "", "Selected names   22/12/2026", "", "", ""};
    lines.insert(lines.end(), pageLines.begin(), pageLines.end());
    lines.push_back("");
    lines.push_back("Number of names =   " + std::to_string(count) + " ");
    return crlfLines(lines);
}

// The left cell, blanks up to column 40, the right cell.
std::string row(const std::string& left, const std::string& right)
{
    return left + std::string(39 - left.size(), ' ') + right;
}

std::string numbered(int k)
{
    char text[16];
    std::snprintf(text, sizeof text, "%03d", k);
    return text;
}

// Name line k of a generated report: every genus differs, so nothing is blanked.
std::string generatedLine(int k) { return "G" + numbered(k) + " e" + numbered(k) + " ~ s" + numbered(k); }

// Its cell, or the padding entry's five blanks past the last name.
std::string generatedCell(int k, int count)
{
    return k > count ? "     " : "G" + numbered(k) + " e" + numbered(k) + "  s" + numbered(k);
}

struct PageBlock {
    int firstLeft;
    int rows;
    int firstRight;
    bool formFeedAfter;
};

struct PagesCase {
    const char* what;
    int count;
    std::vector<PageBlock> blocks;
};

void PrintTo(const PagesCase& c, std::ostream* os) { *os << c.what; }

class TwoColPages : public ::testing::TestWithParam<PagesCase> {};

TEST_P(TwoColPages, FullPagesEndInFormFeedAndTheLastPageDoesNot)
{
    const PagesCase& c = GetParam();
    TempDir dir;
    std::string input = "Report heading line\r\n\r\n";
    for (int k = 1; k <= c.count; ++k)
        input += generatedLine(k) + "\r\n";

    std::vector<std::string> pageLines;
    for (const PageBlock& block : c.blocks) {
        for (int i = 0; i < block.rows; ++i)
            pageLines.push_back(row(generatedCell(block.firstLeft + i, c.count),
                                    generatedCell(block.firstRight + i, c.count)));
        if (block.formFeedAfter)
            pageLines.push_back(kFormFeed);
    }
    EXPECT_BYTES_EQ(expectedFile(pageLines, c.count), runReport(dir, input, 60));
}

INSTANTIATE_TEST_SUITE_P(SixtyPerColumn, TwoColPages,
                         ::testing::Values(PagesCase{"130 names, a full page and a short one", 130,
                                                     {{1, 60, 61, true}, {121, 5, 126, false}}},
                                           PagesCase{"120 names, one full page", 120, {{1, 60, 61, true}}},
                                           PagesCase{"3 names, one short page", 3, {{1, 2, 3, false}}}));

TEST(TwoColPages, InputWithoutNameLinesHasHeadingEmptyLineAndCountZero)
{
    TempDir dir;
    EXPECT_BYTES_EQ(expectedFile({}, 0), runReport(dir, "Report of names\r\n\r\nAaa bbb - s\r\n", 60));
}

struct SplitCase {
    const char* what;
    std::string input;
    std::vector<std::string> pageLines;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.what; }

class TwoColSplitting : public ::testing::TestWithParam<SplitCase> {};

TEST_P(TwoColSplitting, NameLineIsSplitAtTheFirstTilde)
{
    const SplitCase& c = GetParam();
    TempDir dir;
    const std::string out = runReport(dir, c.input, 60);
    int count = 0;
    for (char ch : c.input)
        count += ch == '\n';
    EXPECT_BYTES_EQ(expectedFile(c.pageLines, count), out);
}

const std::string k40 = "0123456789012345678901234567890123456789";

INSTANTIATE_TEST_SUITE_P(
    Cases, TwoColSplitting,
    ::testing::Values(
        // Blanks on both sides of "~" go; genus "Aaa ", epithet "bbb", rest " ccc ddd".
        SplitCase{"four-word name", "  Aaa bbb ccc ddd   ~   text  \r\n", {row("Aaa bbb ccc ddd text", "     ")}},
        // A one word name is the epithet: no genus blank in front, rest a single blank.
        SplitCase{"one-word name", "Xxx ~ s\r\n", {row("Xxx  s", "     ")}},
        // Nothing after the "~", or only blanks: the suffix is empty.
        SplitCase{"empty suffix", "Aaa bbb ~\r\nCcc ddd ~   \r\n", {row("Aaa bbb  ", "Ccc ddd  ")}},
        // Only the first "~" splits; the one character after the first ")" goes.
        SplitCase{"suffix brackets",
                  "Aaa bbb ~ (xx) yy\r\nAaa bbb ~ (xx)yy ~ (z) w\r\n",
                  {row("Aaa bbb  (xx)yy", "Aaa bbb  (xx)y ~ (z) w")}},
        // Left column: a repeated genus, then a repeated genus and epithet
        // before a third part. Right column: its first row is not compared with
        // the entry before it; case counts; two one-word names in a row share
        // the empty genus.
        SplitCase{"blanking repeats",
                  "Aaa bbb ~ s1\r\nAaa ccc ~ s2\r\nAaa ccc ddd ~ s3\r\nAaa ccc eee ~ s4\r\n"
                  "Aaa ccc fff ~ s5\r\naaa ccc ggg ~ s6\r\nYyy ~ s7\r\nZzz ~ s8\r\n",
                  {row("Aaa bbb  s1", "Aaa ccc fff s5"), row("    ccc  s2", "aaa ccc ggg s6"),
                   row("       ddd s3", "Yyy  s7"), row("       eee s4", "    Zzz  s8")}},
        // Cells are cut at 38 characters; the right cell still starts at column 40.
        SplitCase{"long cells",
                  "Aaa bbb ~ " + k40 + "\r\nCcc ddd ~ " + k40 + "\r\n",
                  {"Aaa bbb  01234567890123456789012345678 Ccc ddd  01234567890123456789012345678"}}));

} // namespace
} // namespace ombrix

namespace ombrix {
namespace {

// A UTF-8 report of names with letters of two bytes, repeated genera and
// epithets, cells short and past their cut: its pages are counted from the
// continuation bytes when the file holds nothing else, from the sequences of
// each line when a sequence of three bytes elsewhere in the file rules that
// out, and part by part when each line holds one (as the character after the
// ")", which the page drops). All three give the same bytes.
TEST(TwoColPages, EveryWayOfCountingAUtf8ReportGivesTheSamePages)
{
    const std::vector<std::string> genera = {"Abi\xC3\xA9s", "\xC3\x86sculus", "Picea", "Sorbus", "Z\xC3\xA9lkova"};
    const std::vector<std::string> epithets = {"alba", "hippocast\xC3\xA1num", "\xC3\xB6mor\xC3\xADka",
                                               "aucuparia", "serr\xC3\xA1ta", "x"};
    const std::vector<std::string> rests = {"", " subsp. n\xC3\xA9vadensis", " var. \xC2\xB2", " <Z\xC3\xA9l>"};
    std::string lines;
    std::string everyLineWithAWideDroppedCharacter;
    for (int k = 0; k < 230; ++k) {
        const std::string name = genera[k / 11 % genera.size()] + " " + epithets[k / 3 % epithets.size()] +
                                 rests[k % rests.size()];
        const std::string family = k % 4 == 0 ? "Rosace\xC3\xA6" : "Pin\xC3\xA1" "ceae";
        const std::string page = "p. " + std::to_string(k % 97);
        lines += name + " ~ (" + family + ") " + page + "\r\n";
        everyLineWithAWideDroppedCharacter += name + " ~ (" + family + ")\xE2\x86\x92" + page + "\r\n";
    }
    const std::string heading = "Species list\r\n\r\n";
    TempDir dir;
    const std::string byContinuations = runReport(dir, heading + lines, 7);
    const std::string bySequences = runReport(dir, heading + "Notes \xE2\x80\x98x\xE2\x80\x99\r\n" + lines, 7);
    const std::string byParts = runReport(dir, heading + everyLineWithAWideDroppedCharacter, 7);
    EXPECT_NE(byContinuations.find("    h"), std::string::npos) << "some genus is blanked";
    EXPECT_BYTES_EQ(byContinuations, bySequences);
    EXPECT_BYTES_EQ(byContinuations, byParts);
}

} // namespace
} // namespace ombrix

/*
 * Runs NamesList on small item files and compares Names.txt byte for byte with an expected text
 * built from heading, rows and closing count. NamesRun writes the input, fixes the date, runs the
 * list and turns a Failure into its kind. The helpers below build the expected two-column rows, so
 * the tests rest on their padding and numbering. Both formats are covered, along with the failures
 * that must leave an earlier output file untouched.
 */
#include "core/common/ChannelTable.h"
#include "core/common/Failure.h"
#include "core/common/NumberText.h"
#include "core/common/RunContext.h"
#include "core/names/NamesList.h"
#include "support/NamesFixtures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace ombrix;
using namespace ombrix::test;

namespace {

constexpr const char* kDate = "22/12/2026";

// One run in its own folder with a fixed date, so the heading is the same on any day.
struct NamesRun {
    TempDir dir;
    FixedToday today{kDate};

    // Runs Names on the given Items file; returns the kind of failure, 0 for none.
    int run(const std::string& items, int format, int perColumn)
    {
        writeFile(dir.file("trees.itm"), items);
        RunContext context(RunMachine{.clock = today});
        try {
            // The count is narrowed to 16 bits here, so a test must pass a value that fits, at
            // most 32767.
            NamesList().write(context, dir.file("trees.itm"), format, static_cast<std::int16_t>(perColumn));
            // Reached only when write has returned normally. A Failure skips it, so a half-written
            // list never replaces an earlier Names.txt.
            context.channels().putOutputsInPlace();
        } catch (const Failure& failure) {
            return failure.kind();
        }
        return 0;
    }
    std::string output() const { return readFile(dir.file("Names.txt")); }
};

std::string closing(int count) { return "Number of names =  " + printedNumber(count); }

std::string twoColumnRow(const std::string& left, const std::string& right)
{
    // The right column starts after 39 characters: the 14 of " 1    Aaa bbb " are followed by 25
    // spaces. The left text must not be longer than 39, or the unsigned subtraction wraps round to
    // a huge count.
    return left + std::string(39 - left.size(), ' ') + right;
}

// Rows of numberedItems names: left names leftFirst.., right rightFirst..;
// a right index past last is the blank padding entry.
std::vector<std::string> numberedRows(int leftFirst, int rightFirst, int count, int last)
{
    // For example, (1, 4, 3, 5) gives the rows 1 and 4, 2 and 5, then 3 beside a blank entry,
    // because 6 is past the last name.
    std::vector<std::string> rows;
    for (int k = 0; k < count; ++k) {
        const int right = rightFirst + k;
        rows.push_back(twoColumnRow(numberedCell(leftFirst + k), right <= last ? numberedCell(right) : "    "));
    }
    return rows;
}

} // namespace

TEST(NamesList, TwoColumnPagesAndTheirSeparators)
{
    const std::string ff = "\f";
    struct Case {
        int names;
        int perColumn;
        std::vector<std::string> pages;
    };
    // A full page holds twice perColumn names; a last page splits its names evenly, with the odd
    // one on the left, so 5 names make 3 rows. With 10 or 8 names left after a full page a form
    // feed comes between; with 0 to 3 left it is a line of one space. That line also stands before
    // a list of only 3 names, while 5 names on a first page have nothing before them.
    const std::vector<Case> cases = {
        {130, 60, numberedRows(1, 61, 60, 130) + std::vector<std::string>{ff} + numberedRows(121, 126, 5, 130)},
        {123, 60, numberedRows(1, 61, 60, 123) + std::vector<std::string>{" "} + numberedRows(121, 123, 2, 123)},
        {120, 60, numberedRows(1, 61, 60, 120) + std::vector<std::string>{" "}},
        {5, 60, numberedRows(1, 4, 3, 5)},
        {3, 60, std::vector<std::string>{" "} + numberedRows(1, 3, 2, 3)},
        {200, 100, numberedRows(1, 101, 100, 200) + std::vector<std::string>{" "}},
        {14, 3, numberedRows(1, 4, 3, 14) + std::vector<std::string>{ff} + numberedRows(7, 10, 3, 14) +
                    std::vector<std::string>{" "} + numberedRows(13, 14, 1, 14)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.names) + " names at " + std::to_string(c.perColumn) + " per column");
        NamesRun names;
        ASSERT_EQ(names.run(numberedItems(c.names), NamesList::TwoColumn, c.perColumn), 0);
        EXPECT_BYTES_EQ(crlfLines(namesHeading("trees.itm", kDate) +
                                  c.pages + std::vector<std::string>{"", closing(c.names)}),
                        names.output());
    }
}

TEST(NamesList, TwoColumnBlanksRepeatedWordsWithinAColumn)
{
    NamesRun names;
    // At 4 per column the first eight names fill a page, names 1 to 4 on the left and 5 to 8 on
    // the right, and two are left for the last page. Each name is compared with the one above it
    // in its column, not with the one beside it.
    const std::string items = crlfLines({
        "# Aaa bbb/", "# Aaa ccc/", "# Aaa ccc ddd/", "# Aaa ccc<n> x/", // left column
        "# Aaa eee/", "# Aaa eee<n>/", "# Aaa eee ggg/", "# A.bbb ccc/", // right column
        "# \"Quoted name/", "  # Bbb yyy  /",                           // a last page of one row
    });
    ASSERT_EQ(names.run(items, NamesList::TwoColumn, 4), 0);
    // The literals are split where a word was blanked: in row 2 the first word and its space give
    // way to four spaces, and only ccc is printed.
    const std::vector<std::string> expected = namesHeading("trees.itm", kDate) + std::vector<std::string>{
        twoColumnRow(" 1    Aaa bbb ", " 5    Aaa eee "),   // the right column's first row is never blanked
        twoColumnRow(" 2    " "    " "ccc ", " 6    " "    " "eee<n> "),
        // Both words blanked; the epithet above is cut before "<".
        twoColumnRow(" 3    " "    " "  " " ddd", " 7    " "    " "  " " ggg"),
        twoColumnRow(" 4    " "    " "ccc<n> x ", " 8    " "    " "bbb ccc"), // "A." blanked; its epithet differs
        " ",
        twoColumnRow(" 9    Quoted name ", " 10   Bbb yyy  "),    // the quote is dropped
        "", closing(10)};
    EXPECT_BYTES_EQ(crlfLines(expected), names.output());
}

TEST(NamesList, TwoColumnCutsLongCellsAt38)
{
    NamesRun names;
    const std::string longName = "Aaaaaaaaaaaaaaaaaaaa bbbbbbbbbbbbbbbbbbbbbbbbb";
    ASSERT_EQ(names.run(crlfLines({"# " + longName + "/", "# Ccc ddd/"}), NamesList::TwoColumn, 60), 0);
    // Number and spacing take 6 of the 38 characters, which leaves 32 for the name. The row helper
    // then adds one space, so even a cut cell never touches the right column.
    const std::string cell = (" 1    " + longName + " ").substr(0, 38);
    EXPECT_BYTES_EQ(crlfLines(namesHeading("trees.itm", kDate) +
                              std::vector<std::string>{" ", twoColumnRow(cell, " 2    Ccc ddd "), "", closing(2)}),
                    names.output());
}

TEST(NamesList, StraightList)
{
    NamesRun names;
    // A line counts as a name if it has a # anywhere, so the heading and the continuation are
    // passed over and seven names remain. The first two characters are dropped whatever they are:
    // "xx # Ddd/" keeps its # and "#x/" leaves an empty name, which this format accepts. Unlike
    // the two-column format, this one keeps the opening quote.
    const std::string items = crlfLines({
        "heading line",
        "# Aaa bbb ccc/",
        "# Aaa <x y> bbb/",
        "# A.bbb/",
        "# \"Aaa bbb/",
        "xx # Ddd/",
        "# Aaa/",
        "#x/",
        "continuation",
    });
    ASSERT_EQ(names.run(items, NamesList::StraightList, 60), 0);
    const std::vector<std::string> expected = namesHeading("trees.itm", kDate) + std::vector<std::string>{
        " 1    Aaa bbb ccc",
        " 2    Aaa <x y> bbb ",
        " 3    A. bbb ",
        " 4    \"Aaa bbb ",
        " 5     # Ddd",
        " 6    Aaa  ",
        " 7    " "  ",
        "    ", // the padding entry of an odd last page
        "", closing(7)};
    EXPECT_BYTES_EQ(crlfLines(expected), names.output());
}

TEST(NamesList, StraightListOfNoNames)
{
    NamesRun names;
    // Without a # there are no names: the closing line still comes, with a count of 0, but neither
    // a separator nor a padding entry.
    ASSERT_EQ(names.run("only\r\na heading\r\n", NamesList::StraightList, 60), 0);
    EXPECT_BYTES_EQ(crlfLines(namesHeading("trees.itm", kDate) + std::vector<std::string>{"", closing(0)}),
                    names.output());
}

// A failed run leaves an earlier Names.txt as it was, and nothing else.
TEST(NamesList, FailuresOfTheRunsOwnMaking)
{
    struct Case {
        const char* what;
        std::string items;
        int format;
        int perColumn;
        int kind;
    };
    // In the first case 1 per column makes two names a full page, so output has begun when the
    // third line fails. In the last, 20000 itself fits in 16 bits, but two such columns make
    // 40000, which is beyond 32767.
    const std::vector<Case> cases = {
        {"an item line of two characters, after names already written", crlfLines({"# Aaa bbb/", "# Ccc/", "#/"}),
         NamesList::StraightList, 1, ErrorKind::InvalidArgument},
        {"a name empty once cut, in the two-column format only", crlfLines({"#x/"}), NamesList::TwoColumn, 60,
         ErrorKind::InvalidArgument},
        {"0 per column: the page never fills, and the 201st name fails", numberedItems(201), NamesList::TwoColumn, 0,
         ErrorKind::SubscriptOutOfRange},
        {"20000 per column overflows", numberedItems(1), NamesList::TwoColumn, 20000, ErrorKind::Overflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NamesRun names;
        // Put there before the run so that both a replaced and a deleted output would show.
        writeFile(names.dir.file("Names.txt"), "an earlier list\r\n");
        EXPECT_EQ(names.run(c.items, c.format, c.perColumn), c.kind);
        EXPECT_BYTES_EQ("an earlier list\r\n", names.output());
        // The exact list of files also shows that the failed run left no temporary file behind.
        EXPECT_EQ(filesIn(names.dir.path()), (std::vector<std::string>{"Names.txt", "trees.itm"}));
    }
}

TEST(NamesList, ZeroPerColumnPutsUpTo200NamesOnOneLastPage)
{
    NamesRun names;
    // With 0 per column no page is ever full, so all 4 names wait for the last page and are split
    // into two rows, after the line of one space that comes before a short last page.
    ASSERT_EQ(names.run(numberedItems(4), NamesList::TwoColumn, 0), 0);
    EXPECT_BYTES_EQ(crlfLines(namesHeading("trees.itm", kDate) + std::vector<std::string>{" "} +
                              numberedRows(1, 3, 2, 4) + std::vector<std::string>{"", closing(4)}),
                    names.output());
}

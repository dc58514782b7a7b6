/*
 * Runs the Names tool on damaged, huge, too numerous and oddly named inputs, and compares the
 * messages it shows and the bytes of Names.txt with expectations built by hand. The tests use one
 * fixture, whose runs go through a system call object that reports how many files are still open.
 * Names.txt lands in the folder of the input, so successive runs there overwrite it, and a run
 * that fails must leave the bytes of the one before. The table cases and the overflow test each
 * end with a known good run, which shows that the failure did not spoil the window.
 */
#include <gtest/gtest.h>

#include "support/ToolRuns.h"
#include "windows/names/NamesWindow.h"
#include "core/common/Failure.h"
#include "core/common/Blanks.h"
#include "support/FaultySystemCalls.h"
#include "support/InputsUnchanged.h"
#include "support/TestSupport.h"

#include <filesystem>

namespace ombrix::test {
namespace {

// Shares an int with the error kinds in NamesCase, so a case that expects a failure needs a kind
// other than 0.
constexpr int kSuccess = 0;

// The body is spelled with CR LF even where lfInput is set; the loop converts heading and body
// together just before comparing.
struct NamesCase {
    const char* what;
    std::string input;
    bool straightList;
    int kind;          // kSuccess, or the error kind reported
    std::string body;  // Names.txt after the heading, after a run that works
    bool lfInput = false;  // Names.txt then ends its lines with LF
};

// Every run must leave nothing open and the window ready for the next run,
// which here is a good one.
class NamesRobustness : public ::testing::Test {
protected:
    // Besides proving the window usable, this leaves a known Names.txt headed "good items" in dir,
    // which the next table case takes as its content from before.
    void expectNextRunWorks()
    {
        const std::string good = dir.file("good items");
        writeFile(good, "# Aaa bbb/\r\n");
        EXPECT_EQ(runs.names(good, true), std::vector<std::string>{"Your output file is: " + dir.file("Names.txt")});
        // In a straight list an odd number of names is followed by a row of four blanks, an even
        // number is not: one name gives two rows here, while the two names of the CR case below
        // give just two.
        EXPECT_BYTES_EQ(namesHeading("good items") + crlfLines({" 1    Aaa bbb ", "    "}) + closingLines(1),
                        readFile(dir.file("Names.txt")));
    }

    TempDir dir;
    FixedToday today;
    FaultySystemCalls calls;
    // Members are initialised in the order they are declared, so calls and today must stay above
    // runs, which is built from them.
    ToolRuns runs{{calls, today}};
};

std::vector<std::string> reportFor(int kind, const std::string& output)
{
    return kind == kSuccess ? std::vector<std::string>{"Your output file is: " + output} : errorReport(kind);
}

TEST_F(NamesRobustness, BadInputsEndInTheirOwnReport)
{
    // The length is given because the name holds a NUL, at which a plain C string would end after
    // two bytes.
    const std::string binaryName = std::string("\x80\xFF\x00\xE9\x01", 5);
    // A name is what lies between the first two characters of the trimmed line and its last one,
    // so "# /" holds an empty name: the straight list accepts it, pages refuse it. Pages fill the
    // left column first, padded to 39 characters: of three names, 1 and 2 stand on the left and 3
    // beside 1.
    const std::vector<NamesCase> cases = {
        {"empty file, pages", "", false, kSuccess, " \r\n" + closingLines(0)},
        {"empty file, straight list", "", true, kSuccess, closingLines(0)},
        {"binary without an item line", std::string("\x00\x01\x7F\x80\x9F\xA0\xFE\xFF\x00", 9), true, kSuccess,
         closingLines(0)},
        {"binary item, straight list", "#\x01" + binaryName + "Z", true, kSuccess,
         " 1    " + binaryName + "  \r\n    \r\n" + closingLines(1)},
        // Bytes from 0x80 up are letters of the code page, not marks to drop.
        {"binary item, pages", "#\x01" + binaryName + "Z", false, kSuccess,
         " \r\n" + padRight(" 1    " + binaryName + "  ", 39) + "    \r\n" + closingLines(1)},
        {"CR line ends", "# Aaa bbb/\r# Ccc ddd/\r", true, kSuccess,
         crlfLines({" 1    Aaa bbb ", " 2    Ccc ddd "}) + closingLines(2)},
        {"LF line ends", "# Aaa bbb/\n# Ccc ddd/\n", true, kSuccess,
         crlfLines({" 1    Aaa bbb ", " 2    Ccc ddd "}) + closingLines(2), true},
        {"mixed line ends, CR LF first", "# Aaa bbb/\r\n# Ccc ddd/\n# Eee fff/\r\r# Ggg hhh/", true, kSuccess,
         crlfLines({" 1    Aaa bbb ", " 2    Ccc ddd ", " 3    Eee fff ", " 4    Ggg hhh "}) + closingLines(4)},
        {"mixed line ends, LF first", "# Aaa bbb/\n# Ccc ddd/\r\n# Eee fff/\r", false, kSuccess,
         " \r\n" + padRight(" 1    Aaa bbb ", 39) + " 3    Eee fff \r\n" + padRight(" 2    Ccc ddd ", 39) + "    \r\n" +
             closingLines(3),
         true},
        {"empty and blank lines are no items", "\r\n   \r\n# Aaa bbb/\r\n", true, kSuccess,
         crlfLines({" 1    Aaa bbb ", "    "}) + closingLines(1)},
        {"1-character item line", "# Aaa bbb/\r\n#\r\n", false, ErrorKind::InvalidArgument, ""},
        {"1-character item line, straight list", "#\r\n", true, ErrorKind::InvalidArgument, ""},
        {"2-character item line once trimmed", "   #/   \r\n", true, ErrorKind::InvalidArgument, ""},
        {"2-character item line, pages", "#/", false, ErrorKind::InvalidArgument, ""},
        {"3-character item line, pages", "# /\r\n", false, ErrorKind::InvalidArgument, ""},
        {"3-character item line, straight list", "# /\r\n", true, kSuccess,
         crlfLines({" 1      ", "    "}) + closingLines(1)},
    };
    for (const NamesCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string items = dir.file("items");
        writeFile(items, c.input);
        // Must come after the write, so that the bytes compared later are those of this case.
        InputsUnchanged inputs({items});
        // A failed run leaves the list of the good run before it.
        const std::string before = bytesOrNone(dir.file("Names.txt"));
        // The good runs between cases also go through the launcher, so only the difference over
        // this one run is checked.
        const int shownBefore = runs.launcherShown();
        EXPECT_EQ(runs.names(items, c.straightList), reportFor(c.kind, dir.file("Names.txt")));
        // After a failure the heading and body of the case play no part: the expected bytes are
        // those of the good run before.
        const std::string expected = c.kind != kSuccess ? before : namesHeading("items") + c.body;
        EXPECT_BYTES_EQ(c.lfInput ? lfEnds(expected) : expected, bytesOrNone(dir.file("Names.txt")));
        EXPECT_EQ(runs.launcherShown(), shownBefore + 1);
        EXPECT_FALSE(runs.namesWindow().isVisible());
        EXPECT_EQ(calls.openFiles(), 0);
        EXPECT_TRUE(inputs.unchanged());
        expectNextRunWorks();
    }
}

// The item line has no line end, so the end of the file must close it. The straight list keeps the
// whole name, pages cut it to their column.
TEST_F(NamesRobustness, FiftyMegabyteLineIsCopiedWhole)
{
    const std::string epithet(50 * 1024 * 1024, 'b');
    const std::string items = dir.file("items");
    writeFile(items, "# Aaa " + epithet + "/");
    InputsUnchanged inputs({items});
    EXPECT_EQ(runs.names(items, true), reportFor(kSuccess, dir.file("Names.txt")));
    EXPECT_TRUE(sameBytes(namesHeading("items") + crlfLines({" 1    Aaa " + epithet + " ", "    "}) + closingLines(1),
                          readFile(dir.file("Names.txt"))));
    EXPECT_TRUE(inputs.unchanged());

    EXPECT_EQ(runs.names(items, false), reportFor(kSuccess, dir.file("Names.txt")));
    // 6 characters of number, 4 of "Aaa ", 28 of the epithet and a closing blank fill the 39 of
    // the left column.
    EXPECT_BYTES_EQ(namesHeading("items") + " \r\n" + " 1    Aaa " + epithet.substr(0, 28) + " " + "    \r\n"
                        + closingLines(1),
                    readFile(dir.file("Names.txt")));
}

// Names are counted in 16 bits: the 32,768th fails with an overflow, and
// nothing is written after the page that was complete before it.
TEST_F(NamesRobustness, ItemCountPastSixteenBitsOverflows)
{
    std::string items;
    std::string rows;
    for (int n = 1; n <= 32768; ++n) {
        items += "# Aaa bbb/\r\n";
        // The number is padded to 6 characters, so " 1" gets four blanks and " 32767" fills the
        // field, with no gap before the name. The 32,768th item gets no row.
        if (n <= 32767)
            rows += padRight(" " + std::to_string(n), 6) + "Aaa bbb \r\n";
    }
    const std::string last = dir.file("items");

    // One item line is 12 bytes with its CR LF, so this drops the last one and leaves 32,767, the
    // highest count that works.
    writeFile(last, items.substr(0, items.size() - 12));
    EXPECT_EQ(runs.names(last, true, "100"), reportFor(kSuccess, dir.file("Names.txt")));
    const std::string whole = namesHeading("items") + rows + "    \r\n" + closingLines(32767);
    EXPECT_TRUE(sameBytes(whole, readFile(dir.file("Names.txt"))));

    // The run that overflows leaves the list of the run before.
    writeFile(last, items);
    InputsUnchanged inputs({last});
    EXPECT_EQ(runs.names(last, true, "100"), errorReport(ErrorKind::Overflow));
    EXPECT_TRUE(sameBytes(whole, readFile(dir.file("Names.txt"))));
    EXPECT_EQ(calls.openFiles(), 0);
    EXPECT_TRUE(inputs.unchanged());
    expectNextRunWorks();
}

// An empty headingName marks a run that is expected to fail. The {dir} mark is replaced in typed
// and report only.
struct PathCase {
    const char* what;
    std::string typed;     // what the user types; {dir} stands for the test folder
    std::string created;   // a file made beforehand, relative to the folder ("" for none)
    std::vector<std::string> report;
    std::string headingName;  // for a run that works
};

std::string expand(std::string text, const std::string& dir)
{
    // Each search starts again at the front, so dir must not contain the mark itself, or the loop
    // would not end. The 5 below is the length of "{dir}".
    for (std::size_t at; (at = text.find("{dir}")) != std::string::npos;)
        text.replace(at, 5, dir);
    return text;
}

TEST_F(NamesRobustness, PathsAsTyped)
{
    LocaleForTest locale("C.UTF-8");
    // Blanks around a path count as part of it and come back in the message; only a path of
    // nothing but blanks is reported as missing.
    const std::vector<PathCase> cases = {
        {"blanks inside", "{dir}/my items", "my items", {"Your output file is: {dir}/Names.txt"}, "my items"},
        {"blanks only", "   ", "", {"Pathname required"}, ""},
        {"leading blank", " {dir}/items", "items", {"\a", "I cannot find input file  {dir}/items"}, ""},
        {"trailing blank", "{dir}/items ", "items", {"\a", "I cannot find input file {dir}/items "}, ""},
        // An Items file of plain ASCII: the file name takes the user's
        // encoding, UTF-8 here.
        {"non-ASCII letters", "{dir}/Bäume.txt", "Bäume.txt", {"Your output file is: {dir}/Names.txt"},
         "Bäume.txt"},
        {"letters outside Windows-1252", "{dir}/Ωmega", "Ωmega", {"Your output file is: {dir}/Names.txt"}, "Ωmega"},
        {"non-ASCII folder", "{dir}/Flöra/items", "Flöra/items", {"Your output file is: {dir}/Flöra/Names.txt"},
         "items"},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, apart from the fixture's dir, so no Names.txt exists
        // before the run.
        TempDir folder;
        InputsUnchanged inputs;
        if (!c.created.empty()) {
            // Needed for "Flöra/items", whose folder must exist before the file can be written;
            // for a plain name the folder is already there.
            std::filesystem::create_directories(std::filesystem::path(folder.file(c.created)).parent_path());
            writeFile(folder.file(c.created), "# Aaa bbb/\r\n");
            inputs.add(folder.file(c.created));
        }
        const std::string typed = expand(c.typed, folder.path());
        // For the path of blanks no slash is found, npos + 1 wraps to 0 and the folder part is
        // empty. That case fails, so output is not read.
        const std::string output = typed.substr(0, typed.find_last_of('/') + 1) + "Names.txt";
        // A failing run must not create an output either, so the absent Names.txt is watched along
        // with the input.
        if (c.headingName.empty())
            inputs.add(folder.file("Names.txt"));
        std::vector<std::string> report;
        for (const std::string& text : c.report)
            report.push_back(expand(text, folder.path()));
        EXPECT_EQ(runs.names(typed, true), report);
        if (!c.headingName.empty()) {
            EXPECT_BYTES_EQ(namesHeading(c.headingName) + crlfLines({" 1    Aaa bbb ", "    "}) + closingLines(1),
                            readFile(output));
        }
        EXPECT_EQ(calls.openFiles(), 0);
        EXPECT_TRUE(inputs.unchanged());
        expectNextRunWorks();
    }
}

} // namespace
} // namespace ombrix::test

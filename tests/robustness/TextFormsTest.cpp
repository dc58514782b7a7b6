#include <gtest/gtest.h>

#include "support/ToolRuns.h"
#include "core/common/CodePage.h"
#include "windows/mix/MixWindow.h"
#include "windows/pick/PickWindow.h"
#include "support/InputsUnchanged.h"
#include "support/TestSupport.h"

namespace ombrix::test {
namespace {

// Files as users make them: UTF-8 with a stray Windows-1252 byte, UTF-16
// exports, names typed with combining accents, and plain ASCII under the
// user's locale. Every tool is driven through its window.

const std::string kArrow = "\xE2\x86\x92";
const std::string kAcute = "\xCC\x81"; // U+0301, so that "e" + kAcute is an NFD "é"
const std::string kStray = "\xB0";     // a Windows-1252 degree sign in a UTF-8 file
const std::string kShownStray = "\xEF\xBF\xBD";

// The donor and recipients: one stray byte among UTF-8 characters.
const std::string kMostlyUtf8Donor =
    "*D\n# Abies alba/\nfran\xC3\xA7" "ais " + kArrow + " ok\n# Picea abies/\nnote: 5" + kStray + "C\n";

TEST(TextForms, AMostlyUtf8DonorIsCopiedAsItIsIntoAUtf8Recipient)
{
    struct Case {
        const char* name;
        std::string recipient;
        std::string merged;
    };
    const std::string merged = "*R\n# Abies alba/\nfran\xC3\xA7" "ais " + kArrow +
                               " ok\n# Larix decidua/\nx\n# Picea abies/\nnote: 5" + kStray + "C\n";
    const Case cases[] = {
        {"a recipient with a byte-order mark", "\xEF\xBB\xBF*R\n# Abies alba/\nold\n# Larix decidua/\nx\n",
         "\xEF\xBB\xBF" + merged},
        {"a recipient of plain ASCII", "*R\n# Abies alba/\nold\n# Larix decidua/\nx\n", merged},
        {"a UTF-8 recipient", "*R \xC3\xBC\n# Abies alba/\nold\n# Larix decidua/\nx\n",
         "*R \xC3\xBC" + merged.substr(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ToolRuns runs;
        writeFile(dir.file("don.itm"), kMostlyUtf8Donor);
        writeFile(dir.file("rec.itm"), c.recipient);
        EXPECT_EQ(runs.mix(dir.file("don.itm"), dir.file("rec.itm")),
                  std::vector<std::string>{"Your output files are " + dir.file("rec.new") + " and " +
                                           dir.file("don.new")});
        EXPECT_BYTES_EQ(c.merged, readFile(dir.file("rec.new")));
        EXPECT_BYTES_EQ("*D\n", readFile(dir.file("don.new")));
        EXPECT_EQ(listRows(runs.mixWindow(), "lstList"), std::vector<std::string>{"Abies alba"});
    }
}

// In a mostly-UTF-8 Items file the cuts count characters: the stray byte is
// one, the arrow after it is kept whole or dropped whole, and every byte is
// copied as it was. The list shows the stray byte as U+FFFD.
TEST(TextForms, NamesAndPickCutAMostlyUtf8FileByCharacters)
{
    TempDir dir;
    FixedToday today;
    ToolRuns runs{{.clock = today}};
    const std::string name = "Abies " + std::string(24, 'b') + kStray + kArrow + "xyz";
    const std::string items = crlfLines({"*H", "# " + name + "/", "d\xC3\xA9sc", "# Picea abies/"});
    writeFile(dir.file("items.itm"), items);

    runs.names(dir.file("items.itm"));
    // Characters 37 and 38 of the cell: the stray byte and the arrow.
    const std::string cell1 = " 1    Abies " + std::string(24, 'b') + kStray + kArrow;
    EXPECT_BYTES_EQ(namesHeading("items.itm") + crlfLines({" ", cell1 + "  2    Picea abies "}) + closingLines(2),
                    readFile(dir.file("Names.txt")));
    runs.names(dir.file("items.itm"), true);
    EXPECT_BYTES_EQ(namesHeading("items.itm") + crlfLines({" 1    " + name + " ", " 2    Picea abies "}) +
                        closingLines(2),
                    readFile(dir.file("Names.txt")));

    EXPECT_EQ(runs.pickTyped(dir.file("items.itm"), {"1-2"}),
              std::vector<std::string>{"Your output file is:  " + dir.file("Pikitems")});
    EXPECT_EQ(listRows(runs.pickWindow(), "lstPicked"),
              (std::vector<std::string>{" 1      Abies " + std::string(24, 'b') + kShownStray + kArrow + "xyz",
                                        " 2      Picea abies"}));
    EXPECT_BYTES_EQ(crlfLines({"", "*SHOW:  Selected items.", "", "*ITEM DESCRIPTIONS", ""}) +
                        items.substr(items.find("# ")),
                    readFile(dir.file("Pikitems")));
}

// A UTF-16 file is refused by every tool that reads text, before any output
// exists, with what to do about it.
TEST(TextForms, Utf16IsRefusedByEveryTool)
{
    struct Form {
        const char* name;
        std::string bytes;
    };
    const Form forms[] = {
        {"UTF-16 LE", std::string("\xFF\xFE#\0 \0A\0b\0/\0\r\0\n\0", 16)},
        {"UTF-16 BE", std::string("\xFE\xFF\0#\0 \0A\0b\0/\0\r\0\n", 16)},
    };
    auto refusal = [](const std::string& path) {
        return std::vector<std::string>{"\a", path + " is UTF-16 text, which the tools do not read. Save it as UTF-8 "
                                                     "and run again, for example with: iconv -f UTF-16 -t UTF-8 " +
                                                  path + " > " + path + ".utf8"};
    };
    const std::string items = crlfLines({"# Abies alba/", "x"});
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        TempDir dir;
        ToolRuns runs;
        const std::string wide = dir.file("wide.txt");
        const std::string plain = dir.file("plain.itm");
        writeFile(wide, form.bytes);
        writeFile(plain, items);
        const std::vector<std::string> inputs = filesIn(dir.path());
        EXPECT_EQ(runs.names(wide), refusal(wide));
        EXPECT_EQ(runs.twoCol(wide), refusal(wide));
        EXPECT_EQ(runs.pickTyped(wide, {"1"}), refusal(wide));
        EXPECT_EQ(runs.pickFromFile(plain, wide), refusal(wide));
        EXPECT_EQ(runs.mix(wide, plain), refusal(wide));
        EXPECT_EQ(runs.mix(plain, wide), refusal(wide));
        EXPECT_EQ(filesIn(dir.path()), inputs);
        EXPECT_EQ(runs.launcherShown(), 6);
    }
}

// Names typed with combining accents: one character at every cut and in
// every padding.
TEST(TextForms, NfdNamesCountAsTheReaderSeesThem)
{
    TempDir dir;
    FixedToday today;
    ToolRuns runs{{.clock = today}};
    const std::string e = "e" + kAcute;
    // The NFD "é" is the 32nd character of the name.
    const std::string longName = "Abies " + std::string(25, 'b') + e + "xyz";
    writeFile(dir.file("items.itm"), crlfLines({"# " + longName + "/", "# Picea a" + kAcute + "bies/", "# Zelkova x/"}));
    runs.names(dir.file("items.itm"));
    const std::string cell1 = " 1    Abies " + std::string(25, 'b') + e;
    const std::string cell2 = " 2    Picea a" + kAcute + "bies ";
    EXPECT_BYTES_EQ(namesHeading("items.itm") +
                        crlfLines({" ", cell1 + "  3    Zelkova x ", cell2 + std::string(39 - 18, ' ') + "    "}) +
                        closingLines(3),
                    readFile(dir.file("Names.txt")));

    // TwoCol: the cut at 38 and the character after ")" are whole letters.
    writeFile(dir.file("report.txt"),
              crlfLines({"Abies " + std::string(29, 'b') + e + " ~ x", "Picea abies ~ (Pinaceae)" + e + " p. 3"}));
    runs.twoCol(dir.file("report.txt"), "Heading");
    EXPECT_BYTES_EQ(crlfLines({"", "", "Heading   22/12/2026", "", "", "",
                               "Abies " + std::string(29, 'b') + e + "   Picea abies  (Pinaceae) p. 3", "",
                               "Number of names =   2 "}),
                    readFile(dir.file("TwoCol.txt")));
}

// What goes into Windows-1252 is put into NFC first: an NFD letter that
// Windows-1252 has precomposed takes its byte.
TEST(TextForms, NfdTextTakesItsWindows1252Byte)
{
    TempDir dir;
    FixedToday today;
    ToolRuns runs{{.clock = today}};
    writeFile(dir.file("don.itm"), crlfLines({"*D", "# Abies a" + kAcute + "lba/", "desc e" + kAcute}));
    writeFile(dir.file("rec.itm"), crlfLines({"*R \xFC", "# Larix decidua/", "x"}));
    EXPECT_EQ(runs.mix(dir.file("don.itm"), dir.file("rec.itm")),
              std::vector<std::string>{"Your output files are " + dir.file("rec.new") + " and " + dir.file("don.new")});
    EXPECT_BYTES_EQ(crlfLines({"*R \xFC", "# Abies \xE1lba/", "desc \xE9", "# Larix decidua/", "x"}),
                    readFile(dir.file("rec.new")));

    writeFile(dir.file("report.txt"), crlfLines({"Aaa \xE9 ~ x"}));
    runs.twoCol(dir.file("report.txt"), "Flore e" + kAcute + "te" + kAcute + " " + kArrow);
    EXPECT_BYTES_EQ(crlfLines({"", "", "Flore \xE9t\xE9 ?   22/12/2026", "", "", "", "Aaa \xE9  x" + std::string(36, ' '),
                               "", "Number of names =   1 "}),
                    readFile(dir.file("TwoCol.txt")));
}

// Mix compares keys by their NFC form: the same name typed either way is one
// name, replaced and listed.
TEST(TextForms, NfdAndNfcKeysAreOneName)
{
    const std::string nfc = "# Abies \xC3\xA1lba/";
    const std::string nfd = "# Abies a" + kAcute + "lba/";
    const std::pair<std::string, std::string> cases[] = {{nfd, nfc}, {nfc, nfd}};
    for (const auto& [donorLine, recipLine] : cases) {
        SCOPED_TRACE(escaped(donorLine));
        TempDir dir;
        ToolRuns runs;
        writeFile(dir.file("don.itm"), crlfLines({donorLine, "donor desc"}));
        writeFile(dir.file("rec.itm"), crlfLines({"# Abies alba/", "a", recipLine, "recip desc", "# Picea abies/"}));
        EXPECT_EQ(runs.mix(dir.file("don.itm"), dir.file("rec.itm")),
                  std::vector<std::string>{"Your output files are " + dir.file("rec.new") + " and " +
                                           dir.file("don.new")});
        EXPECT_EQ(listRows(runs.mixWindow(), "lstList"), std::vector<std::string>{"Abies \xC3\xA1lba"});
        EXPECT_BYTES_EQ(crlfLines({"# Abies alba/", "a", donorLine, "donor desc", "# Picea abies/"}),
                        readFile(dir.file("rec.new")));
    }
}

// An input of plain ASCII reads the same in either encoding: what the tool
// adds itself takes the user's, UTF-8 in a UTF-8 locale, else Windows-1252.
// Added text of plain ASCII comes out the same either way.
TEST(TextForms, PlainAsciiInputsTakeTheUsersEncodingForAddedText)
{
    struct Case {
        const char* locale;
        std::string heading;
        std::string fileName;
    };
    const Case cases[] = {
        {"C.UTF-8", "Flore \xC3\xA9t\xC3\xA9 " + kArrow, "fl\xC3\xB3ra.itm"},
        {"C", "Flore \xE9t\xE9 ?", "fl\xF3ra.itm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        LocaleForTest locale(c.locale);
        TempDir dir;
        FixedToday today;
        ToolRuns runs{{.clock = today}};
        writeFile(dir.file("rep.txt"), crlfLines({"Aaa bbb ~ x"}));
        runs.twoCol(dir.file("rep.txt"), "Flore \xC3\xA9t\xC3\xA9 " + kArrow);
        EXPECT_BYTES_EQ(crlfLines({"", "", c.heading + "   22/12/2026", "", "", "", "Aaa bbb  x" + std::string(34, ' '),
                                   "", "Number of names =   1 "}),
                        readFile(dir.file("TwoCol.txt")));
        runs.twoCol(dir.file("rep.txt"), "Selected names");
        EXPECT_BYTES_EQ(crlfLines({"", "", "Selected names   22/12/2026", "", "", "",
                                   "Aaa bbb  x" + std::string(34, ' '), "", "Number of names =   1 "}),
                        readFile(dir.file("TwoCol.txt")));

        writeFile(dir.file("fl\xC3\xB3ra.itm"), crlfLines({"# Aaa bbb/"}));
        runs.names(dir.file("fl\xC3\xB3ra.itm"), true);
        EXPECT_BYTES_EQ(namesHeading(c.fileName) + crlfLines({" 1    Aaa bbb ", "    "}) + closingLines(1),
                        readFile(dir.file("Names.txt")));
    }
}

} // namespace
} // namespace ombrix::test

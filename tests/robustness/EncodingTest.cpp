/*
 * Runs Names, TwoCol, Pick and Mix on texts in UTF-8, with and without a byte-order mark, and in
 * Windows-1252, and compares messages, list rows and output bytes with hand-written expectations.
 * Inputs and expected outputs are mostly written once, as UTF-8 with CR LF, and Form::bytes turns
 * both into the form under test, so an output is expected to keep its input's encoding, mark and
 * line ends. Messages and list rows are expected in UTF-8 whatever the form. In Mix, trees.new
 * follows the recipient and extra.new the donor, except that a plain ASCII recipient takes the
 * donor's encoding. Each form or case runs in a fresh temporary folder.
 */
#include <gtest/gtest.h>

#include "support/ToolRuns.h"
#include "core/common/CodePage.h"
#include "windows/mix/MixWindow.h"
#include "windows/pick/PickWindow.h"
#include "support/InputsUnchanged.h"
#include "support/TestSupport.h"

#include <QStringDecoder>

namespace ombrix::test {
namespace {

// The same Items file, report and expected outputs in UTF-8 (as written here)
// and, converted, in Windows-1252. The names put a two- and a three-byte
// character across the 32-character cut of Names and the 38-character cut of
// a cell: ñ and é are characters 31 and 32 of the first name, ’ its 33rd.
const std::string kBom = "\xEF\xBB\xBF";
const std::string kFileName = "fl\u00F3ra.itm";
const std::string kFirstName = "Abies " + std::string(24, 'b') + "\u00F1\u00E9\u2019xyz";

// The second name has its dot straight after É: the two formats of Names treat that first part
// differently, while Pick shows the name as it stands.
std::string itemsFile()
{
    return crlfLines({"*HEADING \u2018Flora\u2019", "# " + kFirstName + "/", "desc \u00E9 \u00D7 2",
                      "# \u00C9.Desv. alba/", "# \u2018Muhly\u2019 grass/", "grass \u2019s desc"});
}

// Names, two columns of 60: one page of 2 rows after its one-blank line.
std::string namesTwoColumns()
{
    // The number takes 6 characters and the cut name 32, which fills the cell's 38 exactly. In
    // UTF-8 these are 40 bytes, so a cut or padding counted in bytes would not match.
    const std::string cell1 = " 1    Abies " + std::string(24, 'b') + "\u00F1\u00E9";
    // In two columns the part up to the first dot, "É.", gives way to four blanks. The cell is 20
    // characters long, hence the 39 - 20 blanks below: 38 for the cell and one between the
    // columns. The four blanks after them are the empty fourth cell.
    const std::string cell2 = " 2        Desv. alba";
    return crlfLines({"", "", "Taxon list   " + kFileName + "   22/12/2026", "", "", "", " ",
                      cell1 + " " + " 3    \u2018Muhly\u2019 grass ",
                      cell2 + std::string(39 - 20, ' ') + "    ", "", "Number of names =   3 "});
}

// The straight list does not cut: the first name keeps all its 36 characters, and "É." stays, with
// a blank put after it. The blanks at line ends count, since the files are compared byte for byte.
std::string namesStraightList()
{
    return crlfLines({"", "", "Taxon list   " + kFileName + "   22/12/2026", "", "", "",
                      " 1    " + kFirstName + " ", " 2    \u00C9. Desv. alba", " 3    \u2018Muhly\u2019 grass ",
                      "    ", "", "Number of names =   3 "});
}

// The first line has no "~" and so is no name line. In the second, the name's 35 characters and
// the two blanks left once "~" is gone make 37, so ñ is the 38th and last character of the cell
// and ’ falls to the cut.
std::string reportFile()
{
    return crlfLines({"Report \u2018Flora\u2019", "Abies " + std::string(29, 'b') + " ~ \u00F1\u2019 (Pinaceae) p. 1",
                      "Abies cc ~ (Pinaceae)\u00E9 p. 3"});
}

// The arrow has no Windows-1252 byte, so in that form the expected heading holds whatever
// utf8ToCp1252 writes for it.
const std::string kHeading = "S\u00E9lection \u2018\u00E9t\u00E9\u2019 \u2192 x";

// The second cell also shows that é, standing between the closing bracket and the page, is
// dropped.
std::string twoColOutput()
{
    return crlfLines({"", "", kHeading + "   22/12/2026", "", "", "",
                      "Abies " + std::string(29, 'b') + "  \u00F1 Abies cc  (Pinaceae) p. 3", "",
                      "Number of names =   2 "});
}

// Takes the text still in UTF-8 and without a mark; the caller converts the result as a whole, so
// that a mark comes once, at the very start. The items must hold a "# ", or substr throws; what
// stands before the first one, here the heading, is left out.
std::string pikitems(const std::string& items)
{
    const std::string head = crlfLines({"", "*SHOW:  Selected items.", "", "*ITEM DESCRIPTIONS", ""});
    return head + items.substr(items.find("# "));
}

// Built from kFirstName, so it must stay below it: these constants are initialised from top to
// bottom.
const std::vector<std::string> kPickRows = {" 1      " + kFirstName, " 2      \u00C9.Desv. alba",
                                            " 3      \u2018Muhly\u2019 grass"};

// With windows1252 set, byteOrderMark has no effect, as the mark is put only before UTF-8 text.
struct Form {
    const char* name;
    bool windows1252;
    bool byteOrderMark;
    bool lfLineEnds = false;

    // The text (lines ended by CR LF) as this form writes it.
    std::string bytes(const std::string& utf8) const
    {
        std::string text = windows1252 ? utf8ToCp1252(utf8) : (byteOrderMark ? kBom : "") + utf8;
        // Only the CR of each pair is erased, and the search goes on from the LF that moved into
        // its place. This works after the conversion too, since CR and LF are the same single
        // bytes in both encodings.
        if (lfLineEnds)
            for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
                text.erase(at, 1);
        return text;
    }
};

const Form kForms[] = {
    {"UTF-8", false, false},
    {"UTF-8 with a byte-order mark", false, true},
    {"UTF-8 with a byte-order mark and LF line ends", false, true, true},
    {"Windows-1252", true, false},
};

// Finds a character cut in two: ñ is C3 B1, and a cut between these bytes would leave C3 before a
// blank, which is an error in UTF-8.
bool validUtf8(const std::string& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoding happens when its result is taken.
    const QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return !decoder.hasError();
}

TEST(Encodings, NamesTwoColCountCutAndAlignCharacters)
{
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        TempDir dir;
        FixedToday today;
        ToolRuns runs{{.clock = today}};
        const std::string items = dir.file(kFileName);
        writeFile(items, form.bytes(itemsFile()));
        EXPECT_EQ(runs.names(items), std::vector<std::string>{"Your output file is: " + dir.file("Names.txt")});
        EXPECT_BYTES_EQ(form.bytes(namesTwoColumns()), readFile(dir.file("Names.txt")));
        // The straight list goes to the same Names.txt, so the two-column output has to be
        // compared before this run.
        runs.names(items, true);
        EXPECT_BYTES_EQ(form.bytes(namesStraightList()), readFile(dir.file("Names.txt")));

        const std::string report = dir.file("report.txt");
        writeFile(report, form.bytes(reportFile()));
        EXPECT_EQ(runs.twoCol(report, kHeading),
                  std::vector<std::string>{"Your output file is: " + dir.file("TwoCol.txt")});
        const std::string twoCol = readFile(dir.file("TwoCol.txt"));
        EXPECT_BYTES_EQ(form.bytes(twoColOutput()), twoCol);
        if (!form.windows1252) {
            EXPECT_TRUE(validUtf8(readFile(dir.file("Names.txt"))));
            EXPECT_TRUE(validUtf8(twoCol));
        }
    }
}

// The failure report names the last good line decoded.
TEST(Encodings, TwoColNamesTheLastNameReadDecoded)
{
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        TempDir dir;
        ToolRuns runs;
        const std::string report = dir.file("report.txt");
        // The second line closes a bracket that it never opened, which ends the run with error 5;
        // the first line is then the last one read well.
        writeFile(report, form.bytes(crlfLines({"\u00C9b\u00E8ne \u2018x\u2019 ~ a", "Abies ~ b)"})));
        EXPECT_EQ(runs.twoCol(report),
                  (std::vector<std::string>{"\a", "Error number   5\r\nLast name read:  \u00C9b\u00E8ne \u2018x\u2019 ~ "
                                                  "a\r\nTry shortening next line"}));
    }
}

// The list shows the names as the file's encoding gives them.
TEST(Encodings, PickListsDecodedNamesAndCopiesItemsInTheirEncoding)
{
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        TempDir dir;
        ToolRuns runs;
        const std::string items = dir.file(kFileName);
        writeFile(items, form.bytes(itemsFile()));
        const std::vector<std::string> done{"Your output file is:  " + dir.file("Pikitems")};
        EXPECT_EQ(runs.pickTyped(items, {"1-3"}), done);
        EXPECT_EQ(listRows(runs.pickWindow(), "lstPicked"), kPickRows);
        EXPECT_BYTES_EQ(form.bytes(pikitems(itemsFile())), readFile(dir.file("Pikitems")));

        // A numbers file of its own encoding: its improper range is shown decoded.
        writeFile(dir.file("numbers.txt"), form.bytes(crlfLines({"Num\u00E9ros", "2", "3-1\u00E9"})));
        // The range runs downwards, from 3 to 1, and its é shows that the message quotes the text
        // decoded and whole.
        EXPECT_EQ(runs.pickFromFile(items, dir.file("numbers.txt")),
                  std::vector<std::string>{"Improper range:  3-1\u00E9"});
    }
}

// One donor item replaces the recipient's of the same name; the donor's
// other item lands after the recipient's Larix.
struct MixCase {
    const char* name;
    Form donor;
    Form recipient;
};

std::string donorFile()
{
    return crlfLines({"*donor heading \u00E9", "# Abies alba \u2018a\u2019/", "donor desc \u00E9",
                      "# Picea ab\u00EFes/", "picea desc"});
}

std::string recipientFile()
{
    return crlfLines({"*recip heading \u00FC", "# Abies alba \u2018a\u2019/", "recip desc",
                      "# Larix d\u00E9cidua/", "larix desc"});
}

// The recipient's heading stays, the donor's description replaces the one under the shared name,
// and the items stand in the order of their names: Abies, Larix, Picea.
std::string mergedFile()
{
    return crlfLines({"*recip heading \u00FC", "# Abies alba \u2018a\u2019/", "donor desc \u00E9",
                      "# Larix d\u00E9cidua/", "larix desc", "# Picea ab\u00EFes/", "picea desc"});
}

// A Mix run's folder: the donor extra.itm, the recipient trees.itm.
struct MixFiles {
    // Must stay the first member: the paths below are made from it, and members are initialised in
    // the order of their declaration. It is also destroyed last, after the runs that use the
    // folder.
    TempDir dir;
    ToolRuns runs;
    const std::string donor = dir.file("extra.itm");
    const std::string recipient = dir.file("trees.itm");

    std::vector<std::string> mix(const std::string& donorBytes, const std::string& recipientBytes)
    {
        writeFile(donor, donorBytes);
        writeFile(recipient, recipientBytes);
        return runs.mix(donor, recipient);
    }
    std::vector<std::string> succeeded() const
    {
        return {"Your output files are " + dir.file("trees.new") + " and " + dir.file("extra.new")};
    }
};

TEST(Encodings, MixConvertsTheDonorIntoTheRecipientsEncoding)
{
    const Form utf8{"UTF-8", false, false};
    const Form marked{"UTF-8 with a byte-order mark", false, true};
    const Form cp1252{"Windows-1252", true, false};
    const Form markedLf{"UTF-8 with a byte-order mark and LF line ends", false, true, true};
    const MixCase cases[] = {
        {"Windows-1252 donor, UTF-8 recipient with a byte-order mark and LF line ends", cp1252, markedLf},
        {"Windows-1252 donor, UTF-8 recipient with a byte-order mark", cp1252, marked},
        {"UTF-8 donor with a byte-order mark, Windows-1252 recipient", marked, cp1252},
        {"both UTF-8", utf8, utf8},
        {"both Windows-1252", cp1252, cp1252},
    };
    for (const MixCase& c : cases) {
        SCOPED_TRACE(c.name);
        MixFiles files;
        EXPECT_EQ(files.mix(c.donor.bytes(donorFile()), c.recipient.bytes(recipientFile())), files.succeeded());
        // The list holds only the name found in both files; Picea, which is merely added, is not
        // shown.
        EXPECT_EQ(listRows(files.runs.mixWindow(), "lstList"), std::vector<std::string>{"Abies alba \u2018a\u2019"});
        EXPECT_BYTES_EQ(c.recipient.bytes(mergedFile()), readFile(files.dir.file("trees.new")));
        // Both of the donor's items went into trees.new, so its heading alone is left, in the
        // donor's own form.
        EXPECT_BYTES_EQ(c.donor.bytes(crlfLines({"*donor heading \u00E9"})), readFile(files.dir.file("extra.new")));
    }
}

// The refusal names the donor's line and the first character that
// Windows-1252 lacks (in NFC), or the byte that is not UTF-8 text.
TEST(Encodings, MixRefusesADonorWhoseCharactersTheRecipientsEncodingLacks)
{
    struct Case {
        const char* name;
        std::string donor;
        std::string what;
    };
    // The whole donor is looked at, far past the first block read too.
    std::string late = crlfLines({"*donor \u00E9", "# Abies alba/"});
    int lateLine = 3;
    for (; late.size() < 200 * 1024; ++lateLine)
        late += crlfLines({"description \u00E9"});
    late += crlfLines({"arrow \u2192"});
    const Case cases[] = {
        {"an arrow past the first block read", late,
         "U+2192 (\u2192) on line " + std::to_string(lateLine) + ", which Windows-1252 lacks"},
        {"an arrow", crlfLines({"*donor", "# Abies alba \u2192 a/", "desc"}), "U+2192 (\u2192) on line 2, which "
                                                                              "Windows-1252 lacks"},
        {"an NFD letter without a precomposed byte",
         crlfLines({"*donor", "# Abies alba/", "", "", "O\u030Bs\u00E9g"}), "U+0150 (\u0150) on line 5, which "
                                                                             "Windows-1252 lacks"},
        {"a stray byte in a UTF-8 donor",
         "*D\n# Abies alba/\nfran\xC3\xA7" "ais \xE2\x86\x92 ok\n# Picea abies/\nnote: 5\xB0" "C\n",
         "U+2192 (\u2192) on line 3, which Windows-1252 lacks"},
        {"a stray byte first", "*D\n# Abies alba/\nfran\xC3\xA7" "ais ok\n# Picea abies/\nnote: 5\xB0" "C \u00E9\n",
         "byte 0xB0 on line 5, which is not UTF-8 text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MixFiles files;
        writeFile(files.donor, c.donor);
        // The recipient needs its ü and é: were it plain ASCII, it would take the donor's encoding
        // and nothing would be refused.
        writeFile(files.recipient, utf8ToCp1252(recipientFile()));
        // An output of an earlier run, which a refused mix must leave byte for byte.
        writeFile(files.dir.file("trees.new"), "earlier output");
        InputsUnchanged inputs(
            {files.donor, files.recipient, files.dir.file("trees.new"), files.dir.file("extra.new")});
        EXPECT_EQ(files.runs.mix(files.donor, files.recipient),
                  std::vector<std::string>{files.donor + " is UTF-8 and holds " + c.what + ": it cannot be mixed into " +
                                           files.recipient + ", which is Windows-1252"});
        EXPECT_TRUE(inputs.unchanged());
        EXPECT_EQ(files.runs.launcherShown(), 1);
    }
}

// A recipient of plain ASCII reads the same in either encoding: it takes the
// donor's, whose characters all stay as they are.
TEST(Encodings, MixIntoAPlainAsciiRecipientKeepsTheDonorsEncoding)
{
    MixFiles files;
    // The same kind of arrow is refused when the recipient holds Windows-1252 characters.
    EXPECT_EQ(files.mix(crlfLines({"*donor", "# Abies alba \u2192 a/", "desc \u2192"}),
                        crlfLines({"*recip", "# Larix decidua/", "larix"})),
              files.succeeded());
    EXPECT_BYTES_EQ(crlfLines({"*recip", "# Abies alba \u2192 a/", "desc \u2192", "# Larix decidua/", "larix"}),
                    readFile(files.dir.file("trees.new")));
}

// The donor's items that come after the recipient's last one are converted
// too, however far past the first block read they lie.
TEST(Encodings, MixConvertsTheDonorsItemsAfterTheRecipientsLastOne)
{
    std::string tail;
    // Counting from 100000 keeps all numbers at six digits, so that the names sort as text in the
    // order they are written; with plain numbers "z10" would come before "z9". Zelkova sorts after
    // Larix, which puts the whole tail behind the recipient's last item.
    for (int k = 0; tail.size() < 300 * 1024; ++k)
        tail += crlfLines({"# Zelkova z" + std::to_string(100000 + k) + " \u00E9/", "desc \u00E9\u00E8 " + std::to_string(k)});
    MixFiles files;
    EXPECT_EQ(files.mix(crlfLines({"*donor", "# Abies alba/", "a"}) + tail,
                        utf8ToCp1252(crlfLines({"*recip \u00E9", "# Larix decidua/", "larix"}))),
              files.succeeded());
    EXPECT_BYTES_EQ(utf8ToCp1252(crlfLines({"*recip \u00E9", "# Abies alba/", "a", "# Larix decidua/", "larix"}) + tail),
                    readFile(files.dir.file("trees.new")));
    EXPECT_BYTES_EQ(crlfLines({"*donor"}), readFile(files.dir.file("extra.new")));
}

// Keys are compared by code point in either encoding; the warning shows the
// key decoded.
TEST(Encodings, MixOrderWarningsShowDecodedKeys)
{
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        MixFiles files;
        const std::vector<std::string> messages =
            files.mix(form.bytes(crlfLines({"# Abies \u00E9b\u00E8ne/", "# Abies \u00E9a/", "# Abies zeta/"})),
                      form.bytes(crlfLines({"# Zelkova serrata/", "x"})));
        // "éa" comes before "ébène", and z (U+007A) before é (U+00E9), so both later keys are out
        // of order. Each warning follows a "\a" of its own, and the mix still goes on to its
        // success message.
        EXPECT_EQ(messages, (std::vector<std::string>{"\a", "Abies \u00E9a out of order in " + files.donor, "\a",
                                                      "Abies zeta out of order in " + files.donor,
                                                      files.succeeded().front()}));
    }
}

} // namespace
} // namespace ombrix::test

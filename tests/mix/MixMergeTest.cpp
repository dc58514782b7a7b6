/*
 * Merges pairs of small item files on disk and compares the results byte for byte. The helper
 * mix() writes both inputs to a temporary folder, takes MixMerge through its steps in their fixed
 * order, and hands back the two outputs together with the names listed and the messages shown. The
 * tests then differ only in the texts they feed in, most of them as tables of cases. The inputs
 * here have at least one item line on either side, so the steps run straight through to the end.
 */
#include "core/common/ChannelTable.h"
#include "core/common/SystemCalls.h"
#include "core/mix/MixMerge.h"
#include "core/mix/MixReport.h"
#include "support/RecordingReport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ombrix;
using namespace ombrix::test;

namespace {

using Lines = std::vector<std::string>;

// The rows listed and the messages shown ("\a" in front of one that beeps).
struct ListedRows : RecordingReport<MixReport> {
    std::vector<std::string> rows;
    void addOverwritten(const std::string& nameKey) override { rows.push_back(nameKey); }
};

// One whole merge through the core, from the donor EXTRA.ITM and the
// recipient TREES.ITM of a fresh folder.
struct Mixed {
    // The full path as given to the merge. An order warning quotes it, and the folder is known
    // only once mix() has run, so the expected text is built from here.
    std::string donorPath;
    std::string recipPath;
    std::string merged;
    // What stays behind of the donor. Its items all go to the merged file, so this is just the
    // lines in front of its first item line.
    std::string remainder;
    std::vector<std::string> listed;
    std::vector<std::string> messages;
};

// Nothing in here catches a failure, so an input that stops a step ends the test at that point.
// What happens when a file has no item line is tested through MixRun instead.
Mixed mix(const std::string& donor, const std::string& recip)
{
    TempDir dir;
    Mixed out;
    out.donorPath = dir.file("EXTRA.ITM");
    out.recipPath = dir.file("TREES.ITM");
    writeFile(out.donorPath, donor);
    writeFile(out.recipPath, recip);
    ChannelTable channels(SystemCalls::real());
    ListedRows listed;
    MixMerge merge(channels, listed);
    merge.start();
    merge.openDonor(out.donorPath);
    merge.openRecipient(out.recipPath);
    merge.openOutputs();
    merge.copyHeadings();
    merge.merge();
    merge.copyRemainder();
    // The outputs are read below under their final names, so they have to be in place first, and
    // the channels closed, before anything is compared.
    channels.putOutputsInPlace();
    channels.closeAll();
    // The merged file takes the recipient's name and the remainder the donor's, both with the
    // extension new.
    out.merged = readFile(dir.file("TREES.new"));
    out.remainder = readFile(dir.file("EXTRA.new"));
    // Both inputs are read again after the merge and must hold the bytes they began with.
    EXPECT_BYTES_EQ(donor, readFile(out.donorPath));
    EXPECT_BYTES_EQ(recip, readFile(out.recipPath));
    out.listed = listed.rows;
    out.messages = listed.messages;
    return out;
}

} // namespace

// Covers the three ways an item can go: Abies alba is in both files and the donor's two lines take
// the place of the old one, Larix is only in the recipient and is copied, and Picea sorts after
// the recipient's last item, so it is written once the recipient has run out.
TEST(MixMerge, DonorItemReplacesRecipientItemOfTheSameName)
{
    const Mixed m = mix(crlfLines({"*SHOW: Extra", "", "# Abies alba/", "donor fir 1", "donor fir 2", "# Picea abies/",
                                   "donor spruce"}),
                        crlfLines({"*SHOW: Trees", "# Abies alba/", "old fir", "# Larix decidua/", "larch 1", "larch 2"}));
    EXPECT_BYTES_EQ(crlfLines({"*SHOW: Trees", "# Abies alba/", "donor fir 1", "donor fir 2", "# Larix decidua/",
                               "larch 1", "larch 2", "# Picea abies/", "donor spruce"}),
                    m.merged);
    // The donor's heading, with its blank line, goes to the remainder and not into the merged
    // file, which keeps the recipient's heading.
    EXPECT_BYTES_EQ(crlfLines({"*SHOW: Extra", ""}), m.remainder);
    EXPECT_EQ(m.listed, Lines{"Abies alba"});
    EXPECT_TRUE(m.messages.empty());
}

// The text in angle brackets counts as part of the name: Abies alba and Abies alba <Silver fir>
// are two names, so nothing is replaced or listed, and no order warning comes of the pair.
TEST(MixMerge, CommentKeepsBothItemsDonorFirst)
{
    const Mixed m = mix(crlfLines({"# Abies alba/", "plain"}), crlfLines({"# Abies alba <Silver fir>/", "silver"}));
    EXPECT_BYTES_EQ(crlfLines({"# Abies alba/", "plain", "# Abies alba <Silver fir>/", "silver"}), m.merged);
    EXPECT_BYTES_EQ("", m.remainder);
    EXPECT_TRUE(m.listed.empty());
    EXPECT_TRUE(m.messages.empty());
}

TEST(MixMerge, LinesAreCopiedAsTheirBytes)
{
    // Blanks, tabs and bytes beyond ASCII pass unchanged; a lone LF ends a
    // line, which is written with the recipient's CR LF; a last line without
    // its line end gets one.
    const Mixed m = mix("  \t*H \r\n# Erica arb\xF3rea/  \r\n a\nb \r\n", "# Abies alba/\r\n\xE9t\xE9\r\nlast");
    // The line end added after "last" matters because the donor's Erica item follows it. Without
    // it the item line would run on from that text and no longer stand at the start of a line.
    EXPECT_BYTES_EQ("# Abies alba/\r\n\xE9t\xE9\r\nlast\r\n# Erica arb\xF3rea/  \r\n a\r\nb \r\n", m.merged);
    EXPECT_BYTES_EQ("  \t*H \r\n", m.remainder);
}

// An item out of order is reported but neither moved nor dropped: the merge goes on and writes it
// where it comes. A name must be greater than the one before it in the same input, so an equal
// name draws a warning too.
TEST(MixMerge, OrderWarnings)
{
    struct Case {
        const char* what;
        Lines donor;
        Lines recip;
        Lines merged;
        Lines listed;
        // Key and input ("donor" or "recip") of each warning, in order.
        std::vector<std::pair<std::string, std::string>> warnings;
    };
    // In the last case the first old fir is replaced and the donor moves on to Picea. The second
    // old fir is then smaller than the donor's item and is copied as it stands, with no warning
    // because it directly follows a replaced item. The bytes E9 and 9C in the files come out as é
    // and œ in messages and listed names, while the merged file keeps the bytes.
    const Case cases[] = {
        {"donor out of order",
         {"# Picea abies/", "p", "# Abies alba/", "a"},
         {"# Quercus robur/", "q"},
         {"# Picea abies/", "p", "# Abies alba/", "a", "# Quercus robur/", "q"},
         {},
         {{"Abies alba", "donor"}}},
        {"same name twice in the donor",
         {"# Abies alba/", "a1", "# Abies alba/", "a2"},
         {"# Quercus robur/", "q"},
         {"# Abies alba/", "a1", "# Abies alba/", "a2", "# Quercus robur/", "q"},
         {},
         {{"Abies alba", "donor"}}},
        {"same name twice in the recipient",
         {"# Quercus robur/", "q"},
         {"# Abies alb\xE9/", "a1", "# Abies alb\xE9/", "a2"},
         {"# Abies alb\xE9/", "a1", "# Abies alb\xE9/", "a2", "# Quercus robur/", "q"},
         {},
         {{"Abies alb\u00E9", "recip"}}},
        // Abies alba follows the replaced item and is not checked; Alnus is
        // checked against the replaced Betula, not against Abies.
        {"recipient items after a replacement",
         {"# Betula p\x9Cndula/", "new birch"},
         {"# Betula p\x9Cndula/", "old birch", "# Abies alba/", "a", "# Alnus glutinosa/", "g"},
         {"# Abies alba/", "a", "# Alnus glutinosa/", "g", "# Betula p\x9Cndula/", "new birch"},
         {"Betula p\u0153ndula"},
         {{"Alnus glutinosa", "recip"}}},
        {"two recipient items equal to one donor item",
         {"# Abies alba/", "new fir", "# Picea abies/", "p"},
         {"# Abies alba/", "old fir 1", "# Abies alba/", "old fir 2", "# Larix decidua/", "l"},
         {"# Abies alba/", "new fir", "# Abies alba/", "old fir 2", "# Larix decidua/", "l", "# Picea abies/", "p"},
         {"Abies alba"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Mixed m = mix(crlfLines(c.donor), crlfLines(c.recip));
        EXPECT_BYTES_EQ(crlfLines(c.merged), m.merged);
        EXPECT_EQ(m.listed, c.listed);
        Lines expected;
        for (const auto& [key, input] : c.warnings) {
            // Builds the whole message, beep included, from the key and the path of the input at
            // fault. The comparison below thus fixes the number and the order of the warnings as
            // well as their wording.
            expected.push_back("\a" + key + " out of order in " + (input == "donor" ? m.donorPath : m.recipPath));
        }
        EXPECT_EQ(m.messages, expected);
    }
}

// An item line that ends its input is merged like any other item: once, in
// key order, replaced when it is a recipient item equal to the donor's.
TEST(MixMerge, ItemLineThatEndsAnInput)
{
    struct Case {
        const char* what;
        Lines donor;
        Lines recip;
        Lines merged;
        Lines listed;
    };
    // Donor item lines end in "/" and recipient ones in ")", so the output shows which file a line
    // came from. The closing character is not part of the name: "# Larix decidua/" replaces "#
    // Larix decidua)". The cases go through smaller, equal and greater for an item line at the end
    // of either input, first as its only item and then as a later one.
    const Case cases[] = {
        {"donor's only item last, recipient's smaller",
         {"*D", "# Larix decidua/"}, {"*R", "# Betula pendula)", "r1"},
         {"*R", "# Betula pendula)", "r1", "# Larix decidua/"}, {}},
        {"donor's only item last, recipient's equal",
         {"*D", "# Larix decidua/"}, {"*R", "# Larix decidua)", "r1", "# Quercus robur)", "r2"},
         {"*R", "# Larix decidua/", "# Quercus robur)", "r2"}, {"Larix decidua"}},
        {"donor's only item last, recipient's greater",
         {"*D", "# Larix decidua/"}, {"*R", "# Quercus robur)", "r2"},
         {"*R", "# Larix decidua/", "# Quercus robur)", "r2"}, {}},
        {"donor's later item last, recipient's smaller",
         {"*D", "# Abies alba/", "d1", "# Larix decidua/"}, {"*R", "# Betula pendula)", "r1"},
         {"*R", "# Abies alba/", "d1", "# Betula pendula)", "r1", "# Larix decidua/"}, {}},
        {"donor's later item last, recipient's equal",
         {"*D", "# Abies alba/", "d1", "# Larix decidua/"}, {"*R", "# Larix decidua)", "r1", "# Quercus robur)", "r2"},
         {"*R", "# Abies alba/", "d1", "# Larix decidua/", "# Quercus robur)", "r2"}, {"Larix decidua"}},
        {"donor's later item last, recipient's greater",
         {"*D", "# Abies alba/", "d1", "# Larix decidua/"}, {"*R", "# Quercus robur)", "r2"},
         {"*R", "# Abies alba/", "d1", "# Larix decidua/", "# Quercus robur)", "r2"}, {}},
        {"recipient's only item last, donor's smaller",
         {"*D", "# Abies alba/", "d1"}, {"*R", "# Larix decidua)"},
         {"*R", "# Abies alba/", "d1", "# Larix decidua)"}, {}},
        {"recipient's only item last, donor's equal",
         {"*D", "# Larix decidua/", "d1"}, {"*R", "# Larix decidua)"},
         {"*R", "# Larix decidua/", "d1"}, {"Larix decidua"}},
        {"recipient's only item last, donor's greater",
         {"*D", "# Quercus robur/", "d1"}, {"*R", "# Larix decidua)"},
         {"*R", "# Larix decidua)", "# Quercus robur/", "d1"}, {}},
        {"recipient's later item last, donor's smaller",
         {"*D", "# Fagus sylvatica/", "d2"}, {"*R", "# Betula pendula)", "r1", "# Larix decidua)"},
         {"*R", "# Betula pendula)", "r1", "# Fagus sylvatica/", "d2", "# Larix decidua)"}, {}},
        {"recipient's later item last, donor's equal",
         {"*D", "# Larix decidua/", "d1"}, {"*R", "# Betula pendula)", "r1", "# Larix decidua)"},
         {"*R", "# Betula pendula)", "r1", "# Larix decidua/", "d1"}, {"Larix decidua"}},
        {"recipient's later item last, donor's greater",
         {"*D", "# Quercus robur/", "d1"}, {"*R", "# Betula pendula)", "r1", "# Larix decidua)"},
         {"*R", "# Betula pendula)", "r1", "# Larix decidua)", "# Quercus robur/", "d1"}, {}},
        {"both end in the same name",
         {"*D", "# Larix decidua/"}, {"*R", "# Larix decidua)"},
         {"*R", "# Larix decidua/"}, {"Larix decidua"}},
        {"replaced item runs to the recipient's end",
         {"*D", "# Larix decidua/", "d1"}, {"*R", "# Larix decidua)", "r1", "r2"},
         {"*R", "# Larix decidua/", "d1"}, {"Larix decidua"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Mixed m = mix(crlfLines(c.donor), crlfLines(c.recip));
        EXPECT_BYTES_EQ(crlfLines(c.merged), m.merged);
        // Each donor here opens with the one heading line *D, so anything more in the remainder
        // would be an item that was left out of the merge.
        EXPECT_BYTES_EQ(crlfLines({"*D"}), m.remainder);
        EXPECT_EQ(m.listed, c.listed);
        EXPECT_TRUE(m.messages.empty());
    }
}

// Abies alba is the donor's last line, with no text after it, and comes after Picea. It has to be
// compared with the item before it although the input ends there, and the warning must come
// exactly once.
TEST(MixMerge, LastItemLineIsCheckedForOrder)
{
    const Mixed m = mix(crlfLines({"# Picea abies/", "p", "# Abies alba/"}), crlfLines({"# Quercus robur/"}));
    EXPECT_BYTES_EQ(crlfLines({"# Picea abies/", "p", "# Abies alba/", "# Quercus robur/"}), m.merged);
    EXPECT_EQ(m.messages, (Lines{"\aAbies alba out of order in " + m.donorPath}));
}

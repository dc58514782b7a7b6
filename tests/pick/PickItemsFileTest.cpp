/*
 * Runs whole keyboard selections through a Pick window on Items files of odd shapes and compares
 * the recorded messages, the list rows and the bytes of Pikitems. A '#' anywhere in a line starts
 * an item, which runs up to the next such line or the end of the file. The later tests use files
 * that end the selection with an error, so that no Pikitems appears.
 */
#include "PickHarness.h"

#include "windows/common/Messages.h"

#include <gtest/gtest.h>

using namespace ombrix;
using namespace ombrix::test;

// A row drops the first two characters of the item line and its last one, so "#x/" shows an empty
// name and "1,2 3<see #4>/" shows "2 3<see #4>". Pikitems gets the bytes as read, while the row
// turns the byte E9 into UTF-8.
TEST(PickItemsFile, ItemsAreCopiedAsReadWhateverTheFileShape)
{
    struct ShapeCase {
        const char* shape;
        std::string file;
        std::string line;
        std::vector<std::string> copied;
        std::vector<std::string> rows;
        std::vector<std::string> messages;
    };
    const ShapeCase cases[] = {
        {"last item without a final line end", "H\r\n# Abies alba/\r\nx\r\n# Betula nana/\r\ny1\r\ny2", "2 1 2",
         {"# Betula nana/", "y1", "y2", "# Abies alba/", "x", "# Betula nana/", "y1", "y2"},
         {" 2      Betula nana", " 1      Abies alba", " 2      Betula nana"}, {}},
        {"a one-line item as the last line", "H\r\n# Abies alba/\r\nx\r\n# Betula nana/\r\n", "2 3",
         {"# Betula nana/"}, {" 2      Betula nana"}, {notFoundMessage(3, 2)}},
        {"a '#' inside a description line starts an item",
         "# Abies alba/\r\n1,2 3<see #4>/\r\n# Betula nana/\r\nz\r\n", "2 3",
         {"1,2 3<see #4>/", "# Betula nana/", "z"}, {" 2      2 3<see #4>", " 3      Betula nana"}, {}},
        {"no item line at all", "H\r\nX Abies alba/\r\n", "1 2", {}, {},
         {notFoundMessage(1, 0), notFoundMessage(2, 0)}},
        {"an empty file", "", "1", {}, {}, {notFoundMessage(1, 0)}},
        {"item line of three characters", "#x/\r\nmore\r\n", "1", {"#x/", "more"}, {" 1      "}, {}},
        {"lines kept as read", "  # Abies alba/  \r\n\t x \r\n", "1", {"  # Abies alba/  ", "\t x "},
         {" 1      # Abies alba/ "}, {}},
        {"a lone LF after a CR LF ends a line too", "# Abies alba/\r\nx\n# B b/\n", "1 2",
         {"# Abies alba/", "x", "# B b/"}, {" 1      Abies alba", " 2      B b"}, {}},
        {"bytes of the code page", "# Abies \xE9l\xE9gans/\r\n\x96 note\r\n", "1",
         {"# Abies \xE9l\xE9gans/", "\x96 note"}, {" 1      Abies \xC3\xA9l\xC3\xA9gans"}, {}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.shape);
        PickHarness pick;
        pick.useItems(c.file);
        pick.enter(c.line);
        EXPECT_EQ(pick.messages(), c.messages);
        EXPECT_EQ(pick.rows(), c.rows);
        pick.click("cmdFinish");
        // Reading the messages also empties the record, so this drops the closing message that
        // names the output file.
        pick.messages();
        EXPECT_BYTES_EQ(pikitemsHead() + crlfLines(c.copied), pick.pikitems());
    }
}

// The second item line, "#/", has two characters, fewer than the three a row leaves out, and
// taking it gives error 5. The failure also clears the row that the first Enter had added.
TEST(PickItemsFile, AnItemLineTooShortForItsNameEndsTheSelection)
{
    PickHarness pick;
    pick.useItems("# Abies alba/\r\nx\r\n#/\r\ny\r\n# Betula nana/\r\n");
    pick.enter("1");
    pick.enter("3 2 3");
    EXPECT_EQ(pick.messages(), (std::vector<std::string>{Messages::kBeep, "Error number   5"}));
    EXPECT_FALSE(fileExists(pick.pikitemsPath()));
    EXPECT_TRUE(pick.rows().empty());
    EXPECT_EQ(pick.launcherShown(), 1);
}

// The number 32767 still fits in 16 bits, but the item ends where the next item line is met, and
// counting that one as 32768 does not fit.
TEST(PickItemsFile, CountingPastTheSixteenBitLimitOverflows)
{
    PickHarness pick;
    std::string file;
    for (int k = 1; k <= 32768; ++k)
        file += "#" + std::to_string(k) + "/\r\n";
    pick.useItems(file);
    pick.enter("32767");
    EXPECT_EQ(pick.messages(), (std::vector<std::string>{Messages::kBeep, "Error number   6"}));
    EXPECT_FALSE(fileExists(pick.pikitemsPath()));
    EXPECT_EQ(pick.launcherShown(), 1);
}

/*
 * Checks how the Pick window treats the typed paths of the Items file and the numbers file, and
 * where Pikitems goes. A table of unusable paths is run in keyboard or file mode, each in a new
 * folder that already holds an items.txt and a Pikitems. The other tests make good selections, one
 * from a bare file name in the current folder and one over an existing Pikitems.
 */
#include "PickHarness.h"

#include "windows/common/Messages.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace ombrix;
using namespace ombrix::test;

// Whatever path fails, the selection ends before anything is written: the
// Pikitems of an earlier selection stays as it was.
TEST(PickPaths, APathThatCannotBeOpenedEndsTheSelection)
{
    struct PathCase {
        const char* what;
        std::string items;   // a name in the folder, or a path as typed
        std::string numbers; // file mode when not empty
        std::vector<std::string> messages;
    };
    const std::string kCannotFind = "I cannot find ";
    TempDir names; // only for the paths shown in the messages
    const PathCase cases[] = {
        {"items left at C:\\", "C:\\", "", {Messages::kBeep, "Error number   75"}},
        {"blank items path", "   ", "", {"Pathname required for items"}},
        {"missing items file", "@missing.txt", "", {Messages::kBeep, kCannotFind + "@missing.txt"}},
        {"missing items folder", "@nowhere/items.txt", "", {Messages::kBeep, kCannotFind + "@nowhere/items.txt"}},
        {"items file named Pikitems", "@Pikitems", "",
         {Messages::kBeep, "Input or output file already open and cannot be accessed"}},
        {"numbers left at C:\\", "@items.txt", "C:\\", {Messages::kBeep, "Error number   75"}},
        {"blank numbers path", "@items.txt", "  ", {"Pathname required for numbers"}},
        {"missing numbers file", "@items.txt", "@numbers.txt", {Messages::kBeep, kCannotFind + "@numbers.txt"}},
        {"numbers file named Pikitems", "@items.txt", "@Pikitems",
         {Messages::kBeep, "Input or output file already open and cannot be accessed"}},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Lives as long as the case and is looked at again at the end, when it must hold no files.
        const DriveFolder drive;
        PickHarness pick;
        // "@" stands for the test's folder.
        auto typed = [&](std::string text) {
            // Only a leading "@" is replaced: "@numbers.txt" becomes the folder, a slash and
            // "numbers.txt", while "C:\" and blanks go through as they are.
            if (!text.empty() && text[0] == '@')
                text = pick.dir().path() + "/" + text.substr(1);
            return text;
        };
        // Present in every case, so that the cases about the numbers path have a good Items file.
        writeFile(pick.dir().file("items.txt"), "# Abies alba/\r\n");
        // An earlier selection, also good as an Items file or a numbers file.
        const std::string earlier = "# Abies alba/\r\n1\r\n";
        writeFile(pick.pikitemsPath(), earlier);
        pick.typePath(typed(c.items));
        if (c.numbers.empty()) {
            pick.enter("1");
        } else {
            // File mode has to come first, because switching to it puts "C:\" in the numbers box
            // and would replace a path typed earlier.
            pick.chooseFile();
            pick.typeNumbers(typed(c.numbers));
            pick.click("cmdOK");
        }
        std::vector<std::string> expected;
        // The table writes the path in a "cannot find" message with "@" too, so it needs the same
        // replacement as the typed path. Calling rfind with position 0 matches the prefix at the
        // start of the text and nowhere else.
        for (const std::string& m : c.messages)
            expected.push_back(m.rfind(kCannotFind, 0) == 0 ? kCannotFind + typed(m.substr(kCannotFind.size())) : m);
        EXPECT_EQ(pick.messages(), expected);
        EXPECT_BYTES_EQ(earlier, pick.pikitems());
        // A third name here would mean that the failed selection left some partial output behind.
        EXPECT_EQ(filesIn(pick.dir().path()), (std::vector<std::string>{"Pikitems", "items.txt"}));
        EXPECT_EQ(filesIn(drive.path()), std::vector<std::string>{});
        EXPECT_EQ(pick.launcherShown(), 1);
        EXPECT_FALSE(pick.window().isVisible());
        // The controls must be enabled again even though the window is hidden, since the same
        // window serves the next selection.
        EXPECT_TRUE(pick.control("cmdEnter")->isEnabled());
        EXPECT_TRUE(pick.control("cmdOK")->isEnabled());
        EXPECT_TRUE(pick.control("cmdCancel")->isEnabled());
        EXPECT_TRUE(pick.control("fraChoice")->isEnabled());
    }
}

TEST(PickPaths, AnItemsPathWithoutAFolderWritesPikitemsInTheCurrentFolder)
{
    PickHarness pick;
    // The current folder belongs to the whole process, so it is put back before the checks.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(pick.dir().path())));
    const ItemsFixture fixture = ItemsFixture::numbered(2);
    // Written directly, since useItems would type the full path and this test needs the bare name.
    writeFile(pick.dir().file("items.txt"), fixture.bytes());
    pick.typePath("items.txt");
    pick.enter("2");
    pick.click("cmdFinish");
    QDir::setCurrent(before);
    EXPECT_EQ(pick.messages(), std::vector<std::string>{"Your output file is:  Pikitems"});
    EXPECT_BYTES_EQ(fixture.pikitems({2}), pick.pikitems());
}

TEST(PickPaths, EachSelectionReplacesPikitems)
{
    PickHarness pick;
    const ItemsFixture fixture = ItemsFixture::numbered(3);
    // The old text is the longer one, so a tail left over from it would show in the comparison.
    writeFile(pick.pikitemsPath(), "older selection, longer than the new one\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    pick.useItems(fixture.bytes());
    pick.enter("3");
    pick.click("cmdFinish");
    EXPECT_BYTES_EQ(fixture.pikitems({3}), pick.pikitems());
}

#include "PickHarness.h"

#include "common/Messages.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace ombrix;
using namespace ombrix::test;

namespace {

enum class Pikitems { Absent, Empty };

} // namespace

TEST(PickPaths, APathThatCannotBeOpenedEndsTheSelection)
{
    struct PathCase {
        const char* what;
        std::string items;   // a name in the folder, or a path as typed
        std::string numbers; // file mode when not empty
        std::vector<std::string> messages;
        Pikitems left;
    };
    const std::string kCannotFind = "I cannot find ";
    TempDir names; // only for the paths shown in the messages
    const PathCase cases[] = {
        {"items left at C:\\", "C:\\", "", {Messages::kBeep, "Error number   75"}, Pikitems::Absent},
        {"blank items path", "   ", "", {"Pathname required for items"}, Pikitems::Absent},
        {"missing items file", "@missing.txt", "", {Messages::kBeep, kCannotFind + "@missing.txt"}, Pikitems::Absent},
        {"missing items folder", "@nowhere/items.txt", "", {Messages::kBeep, kCannotFind + "@nowhere/items.txt"},
         Pikitems::Absent},
        {"items file named Pikitems", "@Pikitems", "",
         {Messages::kBeep, "Input or output file already open and cannot be accessed"}, Pikitems::Absent},
        {"numbers left at C:\\", "@items.txt", "C:\\", {Messages::kBeep, "Error number   75"}, Pikitems::Empty},
        {"blank numbers path", "@items.txt", "  ", {"Pathname required for numbers"}, Pikitems::Empty},
        {"missing numbers file", "@items.txt", "@numbers.txt", {Messages::kBeep, kCannotFind + "@numbers.txt"},
         Pikitems::Empty},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.what);
        PickHarness pick;
        // "@" stands for the test's folder.
        auto typed = [&](std::string text) {
            if (!text.empty() && text[0] == '@')
                text = pick.dir().path() + "/" + text.substr(1);
            return text;
        };
        writeFile(pick.dir().file("items.txt"), "# Abies alba/\r\n");
        const bool itemsIsPikitems = c.items == "@Pikitems";
        if (itemsIsPikitems)
            writeFile(pick.pikitemsPath(), "# Abies alba/\r\n");
        pick.typePath(typed(c.items));
        if (c.numbers.empty()) {
            pick.enter("1");
        } else {
            pick.chooseFile();
            pick.typeNumbers(typed(c.numbers));
            pick.click("cmdOK");
        }
        std::vector<std::string> expected;
        for (const std::string& m : c.messages)
            expected.push_back(m.rfind(kCannotFind, 0) == 0 ? kCannotFind + typed(m.substr(kCannotFind.size())) : m);
        EXPECT_EQ(pick.messages(), expected);
        if (itemsIsPikitems)
            EXPECT_BYTES_EQ("# Abies alba/\r\n", pick.pikitems());
        else if (c.left == Pikitems::Absent)
            EXPECT_FALSE(fileExists(pick.pikitemsPath()));
        else
            EXPECT_BYTES_EQ("", pick.pikitems());
        EXPECT_FALSE(fileExists("/Pikitems"));
        EXPECT_EQ(pick.launcherShown(), 1);
        EXPECT_FALSE(pick.window().isVisible());
        EXPECT_TRUE(pick.control("cmdEnter")->isEnabled());
        EXPECT_TRUE(pick.control("cmdOK")->isEnabled());
        EXPECT_TRUE(pick.control("cmdCancel")->isEnabled());
        EXPECT_TRUE(pick.control("fraChoice")->isEnabled());
    }
}

TEST(PickPaths, AnItemsPathWithoutAFolderWritesPikitemsInTheCurrentFolder)
{
    PickHarness pick;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(pick.dir().path())));
    const ItemsFixture fixture = ItemsFixture::numbered(2);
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
    writeFile(pick.pikitemsPath(), "older selection, longer than the new one\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    pick.useItems(fixture.bytes());
    pick.enter("3");
    pick.click("cmdFinish");
    EXPECT_BYTES_EQ(fixture.pikitems({3}), pick.pikitems());
}

/*
 * Compares the launcher window, its controls and its Help menu with fixed tables. The window and
 * control rows go to checkWindow together with the height of the menu bar, which moves the
 * expected positions down. The menu is checked entry by entry in a separate test, because its
 * entries are actions and not controls placed in the window.
 */
#include "FormTable.h"
#include "ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace ombrix::test {
namespace {

const WindowRow kLauncher{"frmOmbrixUtils", "Ombrix utilities.  April 2007.  Pelmark", 3540, 3780, 7455, 4065, false,
                          kCyan};

std::vector<ControlRow> launcherControls()
{
    // Holds what the five option buttons share; opt copies it and fills in the name, caption and
    // place. Their positions count from the frame fraChoice: optNames at 360, 360 in a frame at
    // 1920, 960 stands at 2280, 1320 in the client area.
    ControlRow option{"", Kind::Option, "", 0, 0, 0, 0, kSans975, {}, kWhite, "fraChoice"};
    auto opt = [&](const char* name, const char* caption, int left, int top, int width, int height) {
        ControlRow row = option;
        row.name = name;
        row.text = caption;
        row.left = left;
        row.top = top;
        row.width = width;
        row.height = height;
        return row;
    };
    return {
        {"Label1", Kind::Label, "Utilities", 600, 240, 1935, 495, kTitle, kDarkRed, kTransparent},
        {"fraChoice", Kind::Frame, "Program", 1920, 960, 3375, 1575, kSystemBold, {}, kWhite},
        opt("optNames", "Names", 360, 360, 1095, 195),
        opt("optPick", "Pick", 360, 720, 1095, 255),
        opt("optMix", "Mix", 360, 1200, 975, 255),
        opt("optMovenew", "Movenew", 1920, 360, 1335, 255),
        opt("optTwoCol", "TwoCol", 1920, 720, 1215, 255),
        {"cmdOK", Kind::Button, "O&K", 1560, 3000, 1335, 495, kSystemBold},
        {"cmdExit", Kind::Button, "E&xit", 4560, 3000, 1335, 495, kSystemBold},
    };
}

TEST(LauncherTable, WindowAndControlsAsDefined)
{
    ProgramUnderTest program;
    // The controls stand in the client area below the menu bar.
    checkWindow(&program.launcher(), kLauncher, launcherControls(), program.menuBarHeight());
}

TEST(LauncherTable, HelpMenuAsDefined)
{
    ProgramUnderTest program;
    auto* bar = program.launcher().findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // Exactly one menu is expected, and stopping here also keeps front() from being called on an
    // empty list.
    ASSERT_EQ(bar->actions().size(), 1);
    QMenu* help = bar->actions().front()->menu();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->objectName(), QStringLiteral("mnuHelp"));
    EXPECT_EQ(help->title(), QStringLiteral("&Help"));

    struct Entry {
        const char* name;
        const char* caption; // nullptr: the separator line
    };
    const Entry entries[] = {{"mnuNames", "&Names"}, {"mnuPick", "&Pick"},         {"mnuMix", "&Mix"},
                             {"mnuMovenew", "Move&new"}, {"mnuSep", nullptr}, {"mnuTwoCol", "&TwoCol"}};
    const QList<QAction*> actions = help->actions();
    // Stops on a different length, because the loop below uses one index for both lists.
    ASSERT_EQ(actions.size(), std::size(entries));
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        SCOPED_TRACE(entries[i].name);
        EXPECT_EQ(actions[i]->objectName(), QString::fromLatin1(entries[i].name));
        // A null caption marks the separator, so this fails both for a missing line and for one in
        // the wrong place. Its text is not compared.
        EXPECT_EQ(actions[i]->isSeparator(), entries[i].caption == nullptr);
        if (entries[i].caption) {
            EXPECT_EQ(actions[i]->text(), QString::fromLatin1(entries[i].caption));
        }
    }
}

} // namespace
} // namespace ombrix::test

#include "windows/help/HelpTexts.h"
#include "windows/help/HelpWindow.h"
#include "support/OtherApplication.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

using namespace ombrix;
using namespace ombrix::test;

namespace {

const HelpDefinition& definition(const QString& name)
{
    for (const HelpDefinition& d : helpDefinitions())
        if (d.objectName == name)
            return d;
    throw std::runtime_error("no help window " + name.toStdString());
}

} // namespace

TEST(HelpWindow, TextsAreExact)
{
    ASSERT_EQ(helpDefinitions().size(), 5u);
    const HelpDefinition& names = definition(QStringLiteral("frmNamesHelp"));
    EXPECT_EQ(names.caption, QStringLiteral("Names help"));
    EXPECT_EQ(names.lines, (QStringList{
                               "",
                               "    Produces a numbered list of taxon names from an Items file,",
                               " which must be in Checked format (i.e., with # in the first",
                               " column).",
                               "    Two-column format truncates long names at 32 characters.",
                           }));
    const HelpDefinition& pick = definition(QStringLiteral("frmPickHelp"));
    EXPECT_EQ(pick.lines.size(), 15);
    EXPECT_EQ(pick.lines[0], QStringLiteral(" "));
    EXPECT_EQ(pick.lines[11], QStringLiteral(" file, which must be a Text file (Word *.doc filea are"));
    EXPECT_EQ(pick.lines[12], QStringLiteral(" unreadable).  It may have a text heading, but not on the"));
    const HelpDefinition& mix = definition(QStringLiteral("frmMixHelp"));
    EXPECT_EQ(mix.caption, QStringLiteral("MixHelp"));
    EXPECT_EQ(mix.lines.size(), 11);
    EXPECT_EQ(mix.lines[3], QStringLiteral(" alphabetical order;  the program warns if they are not."));
    const HelpDefinition& moveNew = definition(QStringLiteral("frmMoveNewHelp"));
    EXPECT_EQ(moveNew.lines.size(), 13);
    EXPECT_EQ(moveNew.lines[0], QStringLiteral("    Instals all files with a .NEW extension by making the"));
    EXPECT_EQ(moveNew.lines[4], QStringLiteral(" FILE renamed FILE.OLD"));
    const HelpDefinition& twoCol = definition(QStringLiteral("frmTwoColHelp"));
    EXPECT_EQ(twoCol.lines.size(), 9);
    EXPECT_EQ(twoCol.lines[5], QStringLiteral("    Access Reports sometimes have corrupt line terminators."));
    EXPECT_EQ(twoCol.left, 1905);
    EXPECT_EQ(twoCol.top, 3075);
}

TEST(HelpWindow, DrawsItsTextOnEveryActivationAndCancelWipesIt)
{
    const HelpDefinition& names = definition(QStringLiteral("frmNamesHelp"));
    HelpWindow help(names);
    ProgramWindow other;
    help.show();
    help.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return help.drawnLines() == names.lines; }));

    // Coming back without Cancel draws a second copy below the first.
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.isActiveWindow(); }));
    help.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return help.drawnLines().size() == 2 * names.lines.size(); }));
    EXPECT_EQ(help.drawnLines().mid(names.lines.size()), names.lines);

    child<QPushButton>(&help, "cmdCancel")->click();
    EXPECT_TRUE(help.drawnLines().isEmpty());
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(other.isVisible());

    help.show();
    help.activateWindow();
    const bool drawn = QTest::qWaitFor([&] { return help.drawnLines() == names.lines; });
    ASSERT_TRUE(drawn) << help.drawnLines().size() << " " << help.isActiveWindow();
}

TEST(HelpWindow, AReturnFromAnotherApplicationDrawsNothingMore)
{
    const HelpDefinition& pick = definition(QStringLiteral("frmPickHelp"));
    HelpWindow help(pick);
    OtherApplication elsewhere;
    help.show();
    ASSERT_TRUE(OtherApplication::returnTo(&help));
    ASSERT_EQ(help.drawnLines(), pick.lines);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(elsewhere.takeFocus());
        ASSERT_TRUE(OtherApplication::returnTo(&help));
    }
    QTest::qWait(20);
    EXPECT_EQ(help.drawnLines(), pick.lines);
}

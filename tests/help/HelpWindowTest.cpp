/*
 * Checks the help windows against fixed copies of their texts, then follows what a live window
 * draws as it gains and loses activation, and what a screen reader gets from it. The window tests
 * wait in the event loop for the drawn lines, because activation arrives later than the call that
 * asks for it. Drawn lines pile up from one activation to the next, so the order of show, activate
 * and Cancel decides what each later expectation counts.
 */
#include "windows/help/HelpTexts.h"
#include "windows/help/HelpWindow.h"
#include "support/OtherApplication.h"
#include "support/WindowSupport.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QPushButton>
#include <QTest>

using namespace ombrix;
using namespace ombrix::test;

namespace {

// Hands out a reference into the list itself: the loop binds by reference and copies nothing, so
// the result stays good only as long as that list does.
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
    EXPECT_EQ(names.caption.text(), QStringLiteral("Names help"));
    EXPECT_EQ(names.lines(), (QStringList{
                               "",
                               "    Produces a numbered list of taxon names from an Items file,",
                               " which must be in Checked format (i.e., with # in the first",
                               " column).",
                               "    Two-column format truncates long names at 32 characters.",
                           }));
    const HelpDefinition& pick = definition(QStringLiteral("frmPickHelp"));
    EXPECT_EQ(pick.lines().size(), 15);
    EXPECT_EQ(pick.lines()[0], QStringLiteral(" "));
    // The odd spelling belongs to the expected text, so a correction in the definitions alone
    // fails here.
    EXPECT_EQ(pick.lines()[11], QStringLiteral(" file, which must be a Text file (Word *.doc filea are"));
    EXPECT_EQ(pick.lines()[12], QStringLiteral(" unreadable).  It may have a text heading, but not on the"));
    const HelpDefinition& mix = definition(QStringLiteral("frmMixHelp"));
    EXPECT_EQ(mix.caption.text(), QStringLiteral("MixHelp"));
    EXPECT_EQ(mix.lines().size(), 11);
    EXPECT_EQ(mix.lines()[3], QStringLiteral(" alphabetical order;  the program warns if they are not."));
    const HelpDefinition& moveNew = definition(QStringLiteral("frmMoveNewHelp"));
    EXPECT_EQ(moveNew.lines().size(), 13);
    EXPECT_EQ(moveNew.lines()[0], QStringLiteral("    Instals all files with a .NEW extension by making the"));
    EXPECT_EQ(moveNew.lines()[4], QStringLiteral(" FILE renamed FILE.OLD"));
    const HelpDefinition& twoCol = definition(QStringLiteral("frmTwoColHelp"));
    EXPECT_EQ(twoCol.lines().size(), 9);
    EXPECT_EQ(twoCol.lines()[5], QStringLiteral("    Access Reports sometimes have corrupt line terminators."));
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return help.drawnLines() == names.lines(); }));

    // Coming back without Cancel draws a second copy below the first.
    other.show();
    // The second window takes the activation away; without that, the next activateWindow() would
    // find help already active and bring no new activation.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.isActiveWindow(); }));
    help.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return help.drawnLines().size() == 2 * names.lines().size(); }));
    // Names has 5 lines, so 10 stand here and mid(5) yields the second copy, which must be
    // complete and in order.
    EXPECT_EQ(help.drawnLines().mid(names.lines().size()), names.lines());

    child<QPushButton>(&help, "cmdCancel")->click();
    // No wait here: click() runs its handlers before it returns, so the wipe and the hiding must
    // already be done.
    EXPECT_TRUE(help.drawnLines().isEmpty());
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(other.isVisible());

    help.show();
    help.activateWindow();
    // Equality with a single copy shows the restart from empty: lines left from before Cancel
    // would make the list longer and the wait would time out.
    const bool drawn = QTest::qWaitFor([&] { return help.drawnLines() == names.lines(); });
    ASSERT_TRUE(drawn) << help.drawnLines().size() << " " << help.isActiveWindow();
}

TEST(HelpWindow, AReturnFromAnotherApplicationDrawsNothingMore)
{
    const HelpDefinition& pick = definition(QStringLiteral("frmPickHelp"));
    HelpWindow help(pick);
    OtherApplication elsewhere;
    help.show();
    ASSERT_TRUE(OtherApplication::returnTo(&help));
    ASSERT_EQ(help.drawnLines(), pick.lines());
    // Pick has 15 lines; one more drawing per return would make 45 after these two rounds.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(elsewhere.takeFocus());
        ASSERT_TRUE(OtherApplication::returnTo(&help));
    }
    // An absence has no event to wait for, so pending events get 20 ms to cause a late drawing
    // before the lines are compared.
    QTest::qWait(20);
    EXPECT_EQ(help.drawnLines(), pick.lines());
}

namespace {

// The text object a screen reader finds first in the help window.
QAccessibleTextInterface* helpText(HelpWindow& help, QAccessibleInterface** object = nullptr)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&help);
    if (!window || window->childCount() < 2)
        return nullptr;
    QAccessibleInterface* text = window->child(0);
    // The link must hold in both directions, since a screen reader may walk from parent to child
    // and back.
    EXPECT_EQ(window->indexOfChild(text), 0);
    EXPECT_EQ(text->parent(), window);
    if (object)
        *object = text;
    return text->textInterface();
}

// The darkest pixel the window paints inside rect (window coordinates).
int darkestIn(HelpWindow& help, const QRect& rect)
{
    const QImage image = help.grab().toImage();
    // Starts at white, so a rect without pixels yields 255. A QRect's right() and bottom() are
    // inclusive, hence the <= in both loops.
    int darkest = 255;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

} // namespace

TEST(HelpWindow, ScreenReadersReadTheTextAsDrawnLineByLine)
{
    for (const HelpDefinition& definition : helpDefinitions()) {
        SCOPED_TRACE(definition.caption.bytes());
        HelpWindow help(definition);
        ProgramWindow other;
        QAccessibleInterface* object = nullptr;
        // Fetched once, before anything is drawn, and used to the end of the round, so the object
        // must follow the window's current text instead of keeping a copy.
        QAccessibleTextInterface* text = helpText(help, &object);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(object->role(), QAccessible::EditableText);
        EXPECT_TRUE(object->state().readOnly);
        EXPECT_TRUE(object->state().multiLine);
        EXPECT_FALSE(object->text(QAccessible::Name).isEmpty());
        EXPECT_EQ(text->characterCount(), 0);

        help.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return help.drawnLines() == definition.lines(); }));
        // join() puts newlines only between lines, none at the end; the second copy below
        // therefore needs one in front.
        const QString once = definition.lines().join(QLatin1Char('\n'));
        EXPECT_EQ(text->text(0, text->characterCount()), once);
        EXPECT_EQ(object->text(QAccessible::Value), once);

        // Drawn a second time below the first, read a second time.
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return other.isActiveWindow(); }));
        help.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return help.drawnLines().size() == 2 * definition.lines().size(); }));
        EXPECT_EQ(text->text(0, text->characterCount()), once + QLatin1Char('\n') + once);

        child<QPushButton>(&help, "cmdCancel")->click();
        EXPECT_EQ(text->characterCount(), 0);
    }
}

TEST(HelpWindow, EachCharacterStandsWhereItIsDrawn)
{
    const HelpDefinition& pick = definition(QStringLiteral("frmPickHelp"));
    HelpWindow help(pick);
    help.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return help.drawnLines() == pick.lines(); }));
    QAccessibleTextInterface* text = helpText(help);
    ASSERT_NE(text, nullptr);
    // Line 3, " Checked format ...": its "C", and the blank before it.
    const int lineStart = static_cast<int>(pick.lines()[0].size() + pick.lines()[1].size()) + 2;
    ASSERT_EQ(text->text(lineStart, lineStart + 8), QStringLiteral(" Checked"));
    const QRect blank = text->characterRect(lineStart);
    const QRect letter = text->characterRect(lineStart + 1);
    const QPoint origin = help.mapToGlobal(QPoint(0, 0));
    // Character boxes come in screen coordinates; subtracting origin gives the window coordinates
    // that darkestIn() needs.
    ASSERT_TRUE(help.rect().contains(letter.translated(-origin)));
    EXPECT_EQ(letter.top(), blank.top());
    EXPECT_GT(letter.left(), blank.left());
    EXPECT_GT(letter.top(), text->characterRect(0).top());
    // The letter is drawn in its box (in black); the blank is empty.
    EXPECT_LT(darkestIn(help, letter.translated(-origin)), 100);
    // One pixel column is cut off at either side, so that ink of a neighbour reaching over the
    // edge does not count.
    EXPECT_EQ(darkestIn(help, blank.translated(-origin).adjusted(1, 0, -1, 0)), 255);
    EXPECT_EQ(text->offsetAtPoint(letter.center()), lineStart + 1);
    EXPECT_EQ(text->offsetAtPoint(origin + QPoint(help.width() - 2, help.height() - 2)), -1);
}

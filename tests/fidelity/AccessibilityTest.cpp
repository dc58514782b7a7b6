/*
 * Checks what a screen reader is told about the windows: the role each one reports and the
 * controls it lists as children. Both tests run the program and ask Qt's accessibility interface
 * of a live window, so the current state of the widgets decides the answer. The second test moves
 * a label into view and out again and reads the child list after each move.
 */
#include "ProgramUnderTest.h"
#include "windows/common/FormControls.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>

namespace ombrix::test {
namespace {

QAccessible::Role roleOf(QWidget* window)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
    // A window without an interface gives NoRole, so the comparison in the test fails instead of a
    // null pointer being followed.
    return accessible ? accessible->role() : QAccessible::NoRole;
}

// The controls a screen reader finds in window, by name.
QStringList accessibleControls(QWidget* window)
{
    QStringList names;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* control = accessible->child(i);
        // Index and child must agree in both directions, even where some children are left out of
        // the list.
        EXPECT_EQ(accessible->indexOfChild(control), i);
        if (control && control->object())
            names.append(control->object()->objectName());
    }
    return names;
}

} // namespace

TEST(Accessibility, EveryWindowIsAWindowAndTheDialogADialog)
{
    ProgramUnderTest program;
    EXPECT_EQ(roleOf(&program.launcher()), QAccessible::Window);
    for (const ToolSpec& tool : toolList()) {
        SCOPED_TRACE(tool.command);
        EXPECT_EQ(roleOf(program.openTool(tool)), QAccessible::Window);
        program.launcher().showLauncher();
    }
    for (const ToolSpec& tool : toolList()) {
        SCOPED_TRACE(tool.command + " help");
        EXPECT_EQ(roleOf(program.openHelp(tool)), QAccessible::Window);
    }
    EXPECT_TRUE(program.withChooseTargetDialog(
        [](ProgramWindow* dialog) { EXPECT_EQ(roleOf(dialog), QAccessible::Dialog); }));
}

TEST(Accessibility, AWaitLabelOutOfViewIsNoPartOfTheWindow)
{
    for (const char* option : {"optNames", "optPick", "optMix", "optTwoCol"}) {
        SCOPED_TRACE(option);
        ProgramUnderTest program;
        ProgramWindow* tool = program.openTool(option);
        auto* wait = child<QLabel>(tool, "lblWait");
        ASSERT_NE(wait, nullptr);
        // Read from the widget so that the label can be put back exactly where it stood.
        const int outOfView = leftTwips(wait);
        EXPECT_FALSE(accessibleControls(tool).contains(QStringLiteral("lblWait")));
        // Shows that the list is filled; an empty one would satisfy the check above as well.
        EXPECT_TRUE(accessibleControls(tool).contains(QStringLiteral("cmdOK")));
        // In view while a run goes on.
        moveLeftTwips(wait, 1000);
        EXPECT_TRUE(accessibleControls(tool).contains(QStringLiteral("lblWait")));
        moveLeftTwips(wait, outOfView);
        EXPECT_FALSE(accessibleControls(tool).contains(QStringLiteral("lblWait")));
    }
}

} // namespace ombrix::test

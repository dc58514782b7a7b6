#include "support/AccessibleActions.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace ombrix::test {

void pressThroughAccessibility(QWidget* button)
{
    auto* pressable = qobject_cast<QAbstractButton*>(button);
    ASSERT_NE(pressable, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The press shows the button down for a moment, then clicks it: the
    // click is what the caller's checks wait on, whether or not the program
    // then runs anything.
    const QSignalSpy clicks(pressable, &QAbstractButton::clicked);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks.count() > 0; })) << "the press never clicked the button";
}

} // namespace ombrix::test

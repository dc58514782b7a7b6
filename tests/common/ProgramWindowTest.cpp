#include "common/Messages.h"
#include "common/ProgramWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace ombrix;

namespace {

class CountingWindow : public ProgramWindow {
public:
    int activations = 0;

protected:
    void activate() override { ++activations; }
};

} // namespace

TEST(ProgramWindow, RefusesACloseRequestAndHasNoWindowButtons)
{
    CountingWindow window;
    window.show();
    QCloseEvent close;
    QApplication::sendEvent(&window, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(window.isVisible());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinMaxButtonsHint));
}

TEST(ProgramWindow, ActivatesWhenShownAndWhenTheUserReturnsButNotWhenAMessageBoxCloses)
{
    CountingWindow window;
    CountingWindow other;
    // Showing runs the handler once, whether or not the window system then
    // activates the window.
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }));
    EXPECT_EQ(window.activations, 1);

    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.isActiveWindow(); }));
    EXPECT_EQ(other.activations, 1);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }));
    EXPECT_EQ(window.activations, 2);

    // The real message box: accept it as soon as it is up.
    bool sawBox = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            sawBox = true;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("OmbrixUtils"));
            EXPECT_EQ(box->text(), QStringLiteral("first line\nsecond line"));
            EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
            EXPECT_EQ(box->buttons().size(), 1);
            box->accept();
        }
    });
    poll.start(10);
    Messages::show("first line\r\nsecond line");
    poll.stop();
    EXPECT_TRUE(sawBox);
    // The window system hands activation back to the window under the box.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }));
    EXPECT_EQ(window.activations, 2);

    // A real return still counts afterwards.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.isActiveWindow(); }));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }));
    EXPECT_EQ(window.activations, 3);
}

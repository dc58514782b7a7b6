/*
 * Shows real windows and message boxes to check when a window counts an activation, that it
 * refuses to close, and how Messages places and fills its boxes. CountingWindow's activations is
 * the measure, compared after focus has moved between windows, boxes and another application.
 * Focus changes arrive through the event loop, so the tests wait for them before they compare. A
 * message call returns once its box is closed, so a timer started beforehand has to find the box
 * and accept it from within the call.
 */
#include "windows/common/Messages.h"
#include "core/common/RunReport.h"
#include "windows/common/ProgramWindow.h"
#include "support/CountingWindow.h"
#include "support/OtherApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace ombrix;
using namespace ombrix::test;

TEST(ProgramWindow, RefusesACloseRequestAndHasNoWindowButtons)
{
    CountingWindow window;
    window.show();
    // An event starts out accepted, so the refusal below shows that the window's handler ignored
    // it. sendEvent delivers at once, and the answer can be read straight after.
    QCloseEvent close;
    QApplication::sendEvent(&window, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(window.isVisible());
    const Qt::WindowFlags flags = window.windowFlags();
    // This hint turns off the default title bar decorations; without it the absence of the button
    // flags would not be enough to keep the buttons away.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinMaxButtonsHint));
}

// The count of the first window goes from 1 on showing to 2 on the return from the other window,
// stays at 2 after the message box, and reaches 3 on the next return.
TEST(ProgramWindow, ActivatesWhenShownAndWhenTheUserReturnsButNotWhenAMessageBoxCloses)
{
    CountingWindow window;
    CountingWindow other;
    // Showing runs the handler once, whether or not the window system then
    // activates the window.
    window.show();
    window.activateWindow();
    // Activation is a request to the window system; the wait runs the event loop until it is
    // granted, and the test ends here if it is not.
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
    // The timer fires inside the event loop that the box runs while show() waits.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Ticks before the box is up find no modal widget; the cast then gives null and nothing
        // happens.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            sawBox = true;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("OmbrixUtils"));
            // The text was passed with CR LF, and the box must hold a bare LF.
            EXPECT_EQ(box->text(), QStringLiteral("first line\nsecond line"));
            EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
            EXPECT_EQ(box->buttons().size(), 1);
            box->accept();
        }
    });
    poll.start(10);
    Messages::show("first line\r\nsecond line");
    poll.stop();
    // The checks on the box sit in the timer's handler, so without this one a box that never
    // appeared would go unnoticed.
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

TEST(ProgramWindow, AReturnFromAnotherApplicationIsNoActivation)
{
    CountingWindow window;
    CountingWindow other;
    OtherApplication elsewhere;
    window.show();
    other.show();
    ASSERT_TRUE(OtherApplication::returnTo(&window));
    // Showing two windows and moving between them has already counted, so what follows is measured
    // from here and not from fixed numbers.
    const int before = window.activations;

    ASSERT_TRUE(elsewhere.takeFocus());
    ASSERT_TRUE(OtherApplication::returnTo(&window));
    EXPECT_EQ(window.activations, before);
    // Coming back to another window of the program than the one left is a
    // return from the other application too.
    ASSERT_TRUE(elsewhere.takeFocus());
    // Read while the other application has the focus, so that a count added by the return itself
    // would show.
    const int otherBefore = other.activations;
    ASSERT_TRUE(OtherApplication::returnTo(&other));
    EXPECT_EQ(other.activations, otherBefore);

    // From one window of the program to another it runs, the return
    // notwithstanding.
    ASSERT_TRUE(OtherApplication::returnTo(&window));
    // The focus comes from the other window this time, so it counts: a return from outside excuses
    // one activation and not the ones after it.
    EXPECT_EQ(window.activations, before + 1);
    ASSERT_TRUE(OtherApplication::returnTo(&other));
    EXPECT_EQ(other.activations, otherBefore + 1);
}

namespace {

// What is noted of a box before it is accepted, since the box is closed by the time the test
// compares.
struct ShownBox {
    QWidget* parent = nullptr;
    Qt::TextFormat format = Qt::AutoText;
    QString text;
    // True when the middle of the box lies anywhere within the parent's frame, not just at its
    // centre; stays false for a box without a parent.
    bool centredOverParent = false;
};

// Accepts every real message box as soon as it is up, noting how it was shown.
class BoxWatcher {
public:
    // The handler captures this, so the watcher must stay where it was made; its QTimer member
    // already rules out copying. It must exist before the first message is shown, or that call
    // would wait for a user.
    BoxWatcher()
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            ShownBox shown{box->parentWidget(), box->textFormat(), box->text(), false};
            if (shown.parent)
                shown.centredOverParent = shown.parent->frameGeometry().contains(box->frameGeometry().center());
            // Noted before accept(), which ends the box's loop and lets the waiting show() return.
            boxes.push_back(shown);
            box->accept();
        });
        m_poll.start(5);
    }
    std::vector<ShownBox> boxes;

private:
    QTimer m_poll;
};

} // namespace

// Users write comments in angle brackets; a box shows them as typed.
TEST(ProgramWindow, EveryMessageBoxOfARunSitsOverTheWindowAndShowsPlainText)
{
    CountingWindow window;
    window.setGeometry(200, 150, 400, 300);
    window.show();
    window.activateWindow();
    // The messages below are given no window, so the parent they are checked for is the one active
    // here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }));
    BoxWatcher watcher;
    Messages::show("Abies alba  <a form> out of order in C:\\d.itm");
    Messages::show("Improper range:  5<b>-3");
    Messages::show("Your output file is:  C:\\Pikitems");
    // An assertion, because the loop below indexes three boxes; it also shows that no box was
    // noted twice.
    ASSERT_EQ(watcher.boxes.size(), 3U);
    // Read as rich text, the parts in angle brackets would be taken for tags and the double blanks
    // drawn as one.
    const QString texts[] = {QStringLiteral("Abies alba  <a form> out of order in C:\\d.itm"),
                             QStringLiteral("Improper range:  5<b>-3"),
                             QStringLiteral("Your output file is:  C:\\Pikitems")};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(watcher.boxes[i].parent, &window);
        EXPECT_TRUE(watcher.boxes[i].centredOverParent);
        EXPECT_EQ(watcher.boxes[i].format, Qt::PlainText);
        EXPECT_EQ(watcher.boxes[i].text, texts[i]);
    }
}

TEST(ProgramWindow, AMessageBoxWithACheckBoxTellsWhetherItWasTicked)
{
    ProgramWindow window;
    window.show();
    for (const bool tick : {false, true}) {
        SCOPED_TRACE(tick);
        // Empty again in each round, so the comparison after the call also fails if no box with a
        // check box came up.
        QString caption;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->checkBox())
                return;
            caption = box->checkBox()->text();
            EXPECT_EQ(box->text(), QStringLiteral("Abies alba out of order in TREES.ITM"));
            // The box must start unticked, so that in the first round, where the handler leaves it
            // so, the result is false.
            EXPECT_FALSE(box->checkBox()->isChecked());
            box->checkBox()->setChecked(tick);
            box->accept();
        });
        poll.start(10);
        // Returns after the handler has accepted the box, so caption is filled in by then.
        const bool ticked = Messages::reportWithCheckBox({.id = MessageId::OutOfOrder, .arguments = {"Abies alba", "TREES.ITM"}},
                                                         "Show no more order warnings in this run");
        poll.stop();
        EXPECT_EQ(caption, QStringLiteral("Show no more order warnings in this run"));
        EXPECT_EQ(ticked, tick);
    }
}

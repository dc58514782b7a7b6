/*
 * Checks when a list that grows during a long run shows its rows. An appended row is either in the
 * list at once or kept waiting, so count and waitingRows together give what was added. Waiting
 * rows come into view with a later paint, before a message box, or when the event loop turns;
 * clearing drops them.
 */
#include "windows/common/GrowingList.h"
#include "windows/common/Messages.h"
#include "support/WindowSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>
#include <QTest>

#include <vector>

using namespace ombrix;
using namespace ombrix::test;

namespace {

// Notes, at each paint of the list, how many rows it held and when.
class PaintLog : public QObject {
public:
    explicit PaintLog(GrowingList& list) : m_list(list)
    {
        list.viewport()->installEventFilter(this);
        m_clock.start();
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The filter sees the event before the viewport handles it, so the count is that of the
        // rows about to be painted.
        if (event->type() == QEvent::Paint) {
            rows.push_back(m_list.count());
            atMs.push_back(m_clock.elapsed());
            const QScrollBar* bar = m_list.verticalScrollBar();
            // Overwritten at each paint, so a test reads the state of the last one: scrolled to
            // the end or not.
            newestInView = bar->value() == bar->maximum();
        }
        // False lets the paint go on to the viewport.
        return false;
    }
    std::vector<int> rows;
    std::vector<qint64> atMs;
    bool newestInView = false;

private:
    GrowingList& m_list;
    QElapsedTimer m_clock;
};

class GrowingListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.resize(200, 100);
        list.show();
        // A window not yet exposed gets no paints, and the tests count them.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    // Rows added for a while, without giving control back, as a run does.
    void addRowsFor(qint64 ms)
    {
        QElapsedTimer clock;
        clock.start();
        // No events are processed in this loop, so paints logged during it are made from within
        // appendRow.
        while (clock.elapsed() < ms)
            list.appendRow(QStringLiteral("row %1").arg(++added));
    }

    std::vector<QString> texts() const
    {
        std::vector<QString> out;
        for (int i = 0; i < list.count(); ++i)
            out.push_back(list.item(i)->text());
        return out;
    }

    RecordedMessages messages;
    GrowingList list;
    int added = 0;
};

} // namespace

TEST_F(GrowingListTest, TheFirstRowIsPaintedAtOnceAndTheRestInBatchesAtMostEvery40Ms)
{
    PaintLog log(list);
    addRowsFor(300);
    ASSERT_GE(log.rows.size(), 2U);
    EXPECT_EQ(log.rows.front(), 1);
    // The log reads its own clock in whole milliseconds, hence the one millisecond of slack.
    for (std::size_t i = 1; i < log.atMs.size(); ++i)
        EXPECT_GE(log.atMs[i] - log.atMs[i - 1], GrowingList::kPaintIntervalMs - 1) << "paint " << i;
    // With an interval of 40 ms the bound is 300 / 40 + 2 = 9 paints, however many rows were
    // added.
    EXPECT_LE(log.rows.size(), 300 / GrowingList::kPaintIntervalMs + 2);
    EXPECT_TRUE(log.newestInView);
    // The list shows what was added by its last paint.
    EXPECT_EQ(list.count() + list.waitingRows(), added);
}

TEST_F(GrowingListTest, WaitingRowsAreShownBeforeAMessageBox)
{
    std::vector<int> rowsAtMessage;
    // The count is taken at the moment of the message, so 3 proves that the rows were put in
    // before it, not after.
    Messages::onRecordedMessage([&](const std::string&) { rowsAtMessage.push_back(list.count()); });
    list.appendRow(QStringLiteral("first"));
    list.appendRow(QStringLiteral("second"));
    list.appendRow(QStringLiteral("third"));
    // If nothing waited here, the rest of the test would show nothing.
    ASSERT_GT(list.waitingRows(), 0) << "rows come faster than the list is painted";
    Messages::show("Abies alba out of order in C:\\d.itm");
    EXPECT_EQ(rowsAtMessage, std::vector<int>{3});
    EXPECT_EQ(texts(), (std::vector<QString>{"first", "second", "third"}));
    EXPECT_EQ(list.waitingRows(), 0);
}

TEST_F(GrowingListTest, WaitingRowsAreShownOnceTheRunGivesControlBack)
{
    PaintLog log(list);
    list.appendRow(QStringLiteral("first"));
    list.appendRow(QStringLiteral("second"));
    // The second row came within the paint interval and still waits.
    ASSERT_EQ(list.count(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(texts(), (std::vector<QString>{"first", "second"}));
    EXPECT_EQ(log.rows.back(), 2);
}

TEST_F(GrowingListTest, ClearingDropsTheWaitingRowsAndTheNextRowIsPaintedAtOnce)
{
    list.appendRow(QStringLiteral("old 1"));
    list.appendRow(QStringLiteral("old 2"));
    list.clearRows();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.waitingRows(), 0);
    list.appendRow(QStringLiteral("new"));
    EXPECT_EQ(texts(), std::vector<QString>{"new"});
    // Turning the event loop would bring back old 2 if a showing planned before the clearing still
    // held it.
    QCoreApplication::processEvents();
    EXPECT_EQ(texts(), std::vector<QString>{"new"});
}

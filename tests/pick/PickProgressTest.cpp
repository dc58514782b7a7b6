#include "PickHarness.h"

#include "windows/common/Messages.h"
#include "core/common/SystemCalls.h"

#include <QEvent>
#include <QListWidget>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cerrno>

using namespace ombrix;
using namespace ombrix::test;

namespace {

// The file-system seam counting the reads that return bytes, with reads or
// writes that can be made to fail.
class CountedCalls : public SystemCalls {
public:
    long read(int fd, void* buffer, unsigned long size) override
    {
        if (readError)
            return -readError;
        const long n = SystemCalls::read(fd, buffer, size);
        if (n > 0)
            ++reads;
        return n;
    }
    long write(int fd, const void* buffer, unsigned long size) override
    {
        return writeError ? -writeError : SystemCalls::write(fd, buffer, size);
    }

    int reads = 0;
    int readError = 0;
    int writeError = 0;
};

// Records the number of rows each time the list is painted.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QListWidget* list) : m_list(list) { list->viewport()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            rowsPainted.push_back(m_list->count());
            const QScrollBar* bar = m_list->verticalScrollBar();
            newestInView = bar->maximum() > 0 && bar->value() == bar->maximum();
        }
        return false;
    }
    std::vector<int> rowsPainted;
    // At the latest paint, the list was laid out and scrolled to its newest row.
    bool newestInView = false;

private:
    QListWidget* m_list;
};

// Items of five long lines each, so that the file spans many read blocks.
ItemsFixture longItems(int count)
{
    ItemsFixture fixture = ItemsFixture::numbered(count);
    for (auto& item : fixture.items) {
        item.resize(1);
        for (int j = 0; j < 4; ++j)
            item.push_back(std::string(200, 'a' + j));
    }
    return fixture;
}

} // namespace

TEST(PickProgress, ALongRangeShowsItsRowsAsTheyComeAndAllAtTheEnd)
{
    PickHarness pick;
    const ItemsFixture fixture = ItemsFixture::numbered(3000);
    pick.useItems(fixture.bytes());
    PaintWatch watch(pick.control<QListWidget>("lstPicked"));
    pick.enter("1-3000");
    ASSERT_FALSE(watch.rowsPainted.empty());
    EXPECT_EQ(watch.rowsPainted.front(), 1);
    EXPECT_EQ(watch.rowsPainted.back(), 3000);
    EXPECT_TRUE(watch.newestInView);
    EXPECT_LT(watch.rowsPainted.size(), 1500u);
    EXPECT_EQ(pick.rows().size(), 3000u);
}

TEST(PickProgress, GoingBackSeeksToTheItemInsteadOfReadingFromTheTop)
{
    const ItemsFixture fixture = longItems(2000);
    int readsForOnePass = 0;
    {
        // The counting stand-in outlives the window, whose open Items file
        // closes through it.
        CountedCalls calls;
        PickHarness pick({.calls = calls});
        pick.useItems(fixture.bytes());
        pick.enter("2000");
        readsForOnePass = calls.reads;
    }
    ASSERT_GT(readsForOnePass, 8);

    CountedCalls calls;
    PickHarness pick({.calls = calls});
    pick.useItems(fixture.bytes());
    std::string line;
    std::vector<int> numbers;
    for (int n = 2000; n > 1900; --n) {
        line += std::to_string(n) + " " + std::to_string(n + 5000) + " ";
        numbers.push_back(n);
    }
    std::vector<std::string> notFound;
    for (int n = 2000; n > 1900; --n)
        notFound.push_back(notFoundMessage(n + 5000, 2000));
    calls.reads = 0;
    pick.enter(line);
    // Reading from the top for each number would take 100 passes.
    EXPECT_LE(calls.reads, readsForOnePass + 2 * 100);
    pick.click("cmdFinish");
    notFound.push_back("Your output file is:  " + pick.pikitemsPath());
    EXPECT_EQ(pick.messages(), notFound);
    EXPECT_TRUE(pick.pikitems() == fixture.pikitems(numbers)) << "Pikitems differs";
}

TEST(PickProgress, AReadOrWriteFailureIsReportedInsteadOfSuccess)
{
    struct FailureCase {
        const char* what;
        int readError;
        int writeError;
        // The read error meets the read that looks for a fourth item.
        const char* numbers;
        std::string message;
    };
    const FailureCase cases[] = {
        {"read error", EIO, 0, "4", "Error number   57"},
        {"disk full", 0, ENOSPC, "2", "Error number   61"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        CountedCalls calls;
        PickHarness pick({.calls = calls});
        pick.useItems(ItemsFixture::numbered(3).bytes());
        pick.enter("");
        calls.readError = c.readError;
        calls.writeError = c.writeError;
        pick.typeNumbers(c.numbers);
        pick.click("cmdFinish");
        EXPECT_EQ(pick.messages(), (std::vector<std::string>{Messages::kBeep, c.message}));
        EXPECT_EQ(pick.launcherShown(), 1);
        EXPECT_FALSE(pick.window().isVisible());
    }
}

// In keyboard mode the items of each Enter go to the disk at once: a full
// disk is told at the Enter that met it, and the selection leaves no
// Pikitems.
TEST(PickProgress, AFullDiskIsToldAtTheEnterThatMetIt)
{
    CountedCalls calls;
    PickHarness pick({.calls = calls});
    pick.useItems(ItemsFixture::numbered(3).bytes());
    pick.enter("1");
    EXPECT_TRUE(pick.messages().empty());
    calls.writeError = ENOSPC;
    pick.enter("2");
    EXPECT_EQ(pick.messages(), (std::vector<std::string>{Messages::kBeep, "Error number   61"}));
    EXPECT_EQ(pick.launcherShown(), 1);
    EXPECT_FALSE(pick.window().isVisible());
    EXPECT_EQ(filesIn(pick.dir().path()), std::vector<std::string>{"items.txt"});
}

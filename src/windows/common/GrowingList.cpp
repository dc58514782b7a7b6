#include "windows/common/GrowingList.h"

#include <time.h>

#include <algorithm>
#include <vector>

namespace ombrix {

namespace {

std::vector<GrowingList*> g_lists;

qint64 coarseNowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// How far the coarse clock may lag behind the precise one.
qint64 coarseResolutionNs()
{
    static const qint64 resolution = [] {
        timespec step{};
        clock_getres(CLOCK_MONOTONIC_COARSE, &step);
        return qint64(step.tv_sec) * 1'000'000'000 + step.tv_nsec;
    }();
    return resolution;
}

} // namespace

GrowingList::GrowingList(QWidget* parent) : QListWidget(parent)
{
    // Every row is one line of one font, so a list of thousands lays out at once.
    setUniformItemSizes(true);
    m_runEnded.setSingleShot(true);
    m_runEnded.setInterval(0);
    connect(&m_runEnded, &QTimer::timeout, this, &GrowingList::showWaitingRows);
    g_lists.push_back(this);
}

GrowingList::~GrowingList() { std::erase(g_lists, this); }

void GrowingList::appendRow(const QString& row)
{
    m_waiting.push_back(row);
    if (paintDue())
        showWaitingRows();
    else if (!m_runEnded.isActive())
        m_runEnded.start();
}

void GrowingList::appendUtf8Row(std::string_view row) { appendRow(m_texts.make(row)); }

// Asked at every row: the coarse clock (a few nanoseconds to read, a few
// milliseconds' resolution) answers until the interval may be over, and only
// then the precise one.
bool GrowingList::paintDue() const
{
    if (!m_sincePainted.isValid())
        return true;
    if (coarseNowNs() - m_paintedCoarse < kPaintIntervalMs * 1'000'000 - coarseResolutionNs())
        return false;
    return m_sincePainted.elapsed() >= kPaintIntervalMs;
}

void GrowingList::notePainted()
{
    m_sincePainted.start();
    m_paintedCoarse = coarseNowNs();
}

void GrowingList::showWaitingRows()
{
    m_runEnded.stop();
    if (m_waiting.isEmpty())
        return;
    const int first = count();
    addItems(m_waiting);
    m_waiting.clear();
    if (!m_spoken.isEmpty()) {
        for (int row = first; row < count(); ++row) {
            QListWidgetItem* entry = item(row);
            const auto spoken = m_spoken.constFind(entry->text());
            if (spoken != m_spoken.cend())
                entry->setData(Qt::AccessibleTextRole, *spoken);
        }
    }
    scrollToBottom();
    repaint();
    notePainted();
}

void GrowingList::speakRowsAs(const QString& shown, const QString& spoken) { m_spoken.insert(shown, spoken); }

void GrowingList::clearRows()
{
    m_runEnded.stop();
    m_waiting.clear();
    m_sincePainted.invalidate();
    clear();
}

void GrowingList::showAllWaitingRows()
{
    for (GrowingList* list : g_lists)
        list->showWaitingRows();
}

} // namespace ombrix

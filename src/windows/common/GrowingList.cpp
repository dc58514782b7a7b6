#include "windows/common/GrowingList.h"

#include <algorithm>
#include <vector>

namespace ombrix {

namespace {

std::vector<GrowingList*> g_lists;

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
    if (!m_sincePainted.isValid() || m_sincePainted.elapsed() >= kPaintIntervalMs)
        showWaitingRows();
    else if (!m_runEnded.isActive())
        m_runEnded.start();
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
    m_sincePainted.start();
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

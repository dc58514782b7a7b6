#pragma once

#include "windows/common/RowTexts.h"

#include <QElapsedTimer>
#include <QHash>
#include <QListWidget>
#include <QStringList>
#include <QTimer>

#include <string_view>

namespace ombrix {

// A list box that grows while a run goes on. Adding rows one by one, each
// painted at once, costs far more than the runs that make them; here rows
// wait and join the list in one batch just before it is painted, and it is
// painted at most every 40 ms while the run goes on. Rows still waiting are
// shown before every message box (the user reads the list beside it) and
// when the run gives control back to the window.
class GrowingList : public QListWidget {
    Q_OBJECT
public:
    static constexpr qint64 kPaintIntervalMs = 40;

    explicit GrowingList(QWidget* parent = nullptr);
    ~GrowingList() override;

    // The newest row shows at the foot of the list.
    void appendRow(const QString& row);
    // The same, from the row's UTF-8 bytes: for lists of many rows.
    void appendUtf8Row(std::string_view row);
    // Adds the rows waiting, if any, shows the newest and paints the list now.
    void showWaitingRows();
    // Empties the list, rows waiting too.
    void clearRows();
    int waitingRows() const { return static_cast<int>(m_waiting.size()); }
    // Rows that show shown are read to screen readers as spoken.
    void speakRowsAs(const QString& shown, const QString& spoken);

    // Every list's waiting rows, before a message box.
    static void showAllWaitingRows();

private:
    bool paintDue() const;
    void notePainted();

    RowTexts m_texts;
    QStringList m_waiting;
    QHash<QString, QString> m_spoken;
    QElapsedTimer m_sincePainted;
    // The coarse clock's reading at the latest paint (nanoseconds).
    qint64 m_paintedCoarse = 0;
    // Fires once the run has given control back.
    QTimer m_runEnded;
};

} // namespace ombrix

/*
 * Prints when the first window is exposed, then ends the process. A filter on the application sees
 * events before their receivers do, and the first real expose queues a zero timer. Its callback
 * takes the time.
 */
#include "startup/ExposeStamp.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace ombrix::bench {

namespace {

class ExposeWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            // An expose event is also sent when a window stops being exposed.
            if (window && window->isExposed()) {
                m_seen = true;
                // Queued behind the expose, which paints the window.
                QTimer::singleShot(0, [] {
                    timespec now;
                    clock_gettime(CLOCK_MONOTONIC, &now);
                    std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                    // _exit does not flush stdio, so a piped line would be lost.
                    std::fflush(stdout);
                    ::_exit(0);
                });
            }
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

void stampFirstExposure(QApplication& app) { app.installEventFilter(new ExposeWatcher(&app)); }

} // namespace ombrix::bench

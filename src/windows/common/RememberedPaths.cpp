#include "windows/common/RememberedPaths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QThread>

#include <functional>

namespace ombrix {

namespace {

QString pathsKey(const QString& kind) { return QStringLiteral("RememberedPaths/") + kind; }

const QString kLastFolderKey = QStringLiteral("FileDialog/lastFolder");

QSettings userSettings() { return QSettings(QStringLiteral("OmbrixUtils"), QStringLiteral("ombrixutils")); }

// Reads the settings, changes them and writes them as one step under a lock
// beside the settings file, so that two windows of two programs finishing at
// the same moment lose nothing of each other's. A lock that cannot be had
// within seconds (a folder that may not be written) does not stop the
// change: the paths are a convenience, the run is done.
void changeSettings(const std::function<void(QSettings&)>& change)
{
    const QString file = userSettings().fileName();
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Not the settings' own lock (file + ".lock"), which QSettings takes
    // itself while it writes.
    QLockFile lock(file + QStringLiteral(".paths-lock"));
    // Tried often: QLockFile's own waiting doubles its pauses up to seconds.
    QDeadlineTimer deadline(10000);
    while (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError && !deadline.hasExpired())
        QThread::msleep(5);
    QSettings settings = userSettings();
    // What another program wrote since this one last read the file.
    settings.sync();
    change(settings);
    // Written at once: the program may end by Exit at any moment.
    settings.sync();
}

} // namespace

QStringList RememberedPaths::paths(const QString& kind)
{
    return userSettings().value(pathsKey(kind)).toStringList().mid(0, kKept);
}

void RememberedPaths::remember(const QString& kind, const QString& path)
{
    if (path.isEmpty())
        return;
    changeSettings([&](QSettings& settings) {
        QStringList paths = settings.value(pathsKey(kind)).toStringList().mid(0, kKept);
        paths.removeAll(path);
        paths.prepend(path);
        settings.setValue(pathsKey(kind), paths.mid(0, kKept));
    });
}

QString RememberedPaths::lastFolder() { return userSettings().value(kLastFolderKey).toString(); }

void RememberedPaths::setLastFolder(const QString& folder)
{
    changeSettings([&](QSettings& settings) { settings.setValue(kLastFolderKey, folder); });
}

} // namespace ombrix

#include "windows/common/RememberedPaths.h"

#include <QSettings>

namespace ombrix {

namespace {

QString pathsKey(const QString& kind) { return QStringLiteral("RememberedPaths/") + kind; }

const QString kLastFolderKey = QStringLiteral("FileDialog/lastFolder");

QSettings userSettings() { return QSettings(QStringLiteral("OmbrixUtils"), QStringLiteral("ombrixutils")); }

} // namespace

QStringList RememberedPaths::paths(const QString& kind)
{
    return userSettings().value(pathsKey(kind)).toStringList().mid(0, kKept);
}

void RememberedPaths::remember(const QString& kind, const QString& path)
{
    if (path.isEmpty())
        return;
    QStringList paths = RememberedPaths::paths(kind);
    paths.removeAll(path);
    paths.prepend(path);
    QSettings settings = userSettings();
    settings.setValue(pathsKey(kind), paths.mid(0, kKept));
    // Written at once: the program may end by Exit at any moment.
    settings.sync();
}

QString RememberedPaths::lastFolder() { return userSettings().value(kLastFolderKey).toString(); }

void RememberedPaths::setLastFolder(const QString& folder)
{
    QSettings settings = userSettings();
    settings.setValue(kLastFolderKey, folder);
    settings.sync();
}

} // namespace ombrix

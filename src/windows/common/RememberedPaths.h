#pragma once

#include <QString>
#include <QStringList>

namespace ombrix {

// The paths the user's successful runs read, kept between starts in the
// user's configuration folder ($XDG_CONFIG_HOME/OmbrixUtils/ombrixutils.conf):
// ten for each kind of box ("items", "donor", "folder", ...), newest first,
// each as the user typed it; and the folder the file dialog was last left in.
class RememberedPaths {
public:
    static constexpr int kKept = 10;

    static QStringList paths(const QString& kind);
    // Puts path first among its kind's, once, and keeps the newest ten.
    static void remember(const QString& kind, const QString& path);

    static QString lastFolder();
    static void setLastFolder(const QString& folder);
};

} // namespace ombrix

#include "common/PathBox.h"

#include "common/Failure.h"
#include "common/FilePaths.h"

#include <QCompleter>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMimeData>
#include <QSet>
#include <QUrl>

#include <optional>

namespace ombrix {

namespace {

const char kPathBoxName[] = "pathBox";

// Completes typed paths over the file system model.
class PathCompleter : public QCompleter {
public:
    PathCompleter(PathKind kind, QLineEdit* box, QObject* parent) : QCompleter(parent), m_box(box)
    {
        auto* model = new QFileSystemModel(this);
        m_model = model;
        QDir::Filters filter = QDir::AllDirs | QDir::NoDotAndDotDot;
        if (kind == PathKind::FilesAndFolders)
            filter |= QDir::Files;
        model->setFilter(filter);
        model->setRootPath(QString());
        setModel(model);
        setCompletionMode(QCompleter::PopupCompletion);
        // Folders are read in the background, one level at a time: offer
        // the names as soon as the folders of the path being typed are read,
        // not only at the next key. A folder is read again when its files
        // change (a run writes its output there): that opens no list.
        connect(box, &QLineEdit::textEdited, this, &PathCompleter::followTyping);
        connect(model, &QFileSystemModel::directoryLoaded, this, &PathCompleter::offerLoadedNames);
    }

    // The folders of the typed text, from the root: "/", then one name each.
    QStringList splitPath(const QString& typed) const override
    {
        std::string native;
        try {
            native = nativePath(typed.toStdString());
        } catch (const Failure&) {
            // A name no file can have: nothing to offer.
            return {};
        }
        QString path = QString::fromStdString(native);
        if (!path.startsWith(QLatin1Char('/')))
            path = QDir::currentPath() + QLatin1Char('/') + path;
        QStringList parts = path.split(QLatin1Char('/'));
        parts[0] = QStringLiteral("/");
        readFolder(path.left(path.lastIndexOf(QLatin1Char('/')) + 1));
        return parts;
    }

    // The model learns a folder's path, and then its names, only when asked.
    void readFolder(const QString& folder) const
    {
        const QModelIndex index = m_model->index(folder);
        if (index.isValid() && m_model->canFetchMore(index))
            m_model->fetchMore(index);
    }

    // The folder of a typed text, as the file system names it.
    QString typedFolder(const QString& typed) const
    {
        QStringList parts = splitPath(typed);
        if (parts.isEmpty())
            return {};
        parts.removeLast();
        return QLatin1Char('/') + parts.mid(1).join(QLatin1Char('/'));
    }

    // The typed text up to its last separator, as typed, and the name chosen.
    QString pathFromIndex(const QModelIndex& index) const override
    {
        const QString typed = completionPrefix();
        const QString name = index.data(QFileSystemModel::FileNameRole).toString();
        return typed.left(static_cast<qsizetype>(folderPartLength(typed.toStdString()))) + name;
    }

private:
    void followTyping(const QString& typed)
    {
        const QString folder = typedFolder(typed);
        m_awaited.reset();
        if (!m_loaded.contains(folder))
            m_awaited = Awaited{folder, typed};
    }

    void offerLoadedNames(const QString& loaded)
    {
        m_loaded.insert(loaded);
        if (!m_awaited || !m_awaited->folder.startsWith(loaded))
            return;
        const bool stillTyped = m_awaited->typed == m_box->text();
        if (m_awaited->folder == loaded)
            m_awaited.reset();
        if (stillTyped && m_box->hasFocus())
            complete();
    }

    QFileSystemModel* m_model = nullptr;
    QLineEdit* m_box;
    // The folders read so far.
    QSet<QString> m_loaded;
    // The folder of the text the user typed last, while it is being read.
    struct Awaited {
        QString folder;
        QString typed;
    };
    std::optional<Awaited> m_awaited;
};

// Takes a file or folder dropped from a file manager (a file:// URL).
class PathDrop : public QObject {
public:
    PathDrop(PathKind kind, QLineEdit* box) : QObject(box), m_kind(kind), m_box(box) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (droppedPath(drag->mimeData()).isEmpty())
                return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = droppedPath(drop->mimeData());
            if (path.isEmpty())
                return false;
            m_box->setText(path);
            drop->acceptProposedAction();
            return true;
        }
        default:
            return false;
        }
    }

private:
    QString droppedPath(const QMimeData* data) const
    {
        if (!data || !data->hasUrls())
            return {};
        for (const QUrl& url : data->urls()) {
            if (!url.isLocalFile())
                continue;
            const QString path = url.toLocalFile();
            if (m_kind == PathKind::Folders && !QFileInfo(path).isDir())
                continue;
            return path;
        }
        return {};
    }

    PathKind m_kind;
    QLineEdit* m_box;
};

} // namespace

void enablePathEditing(QLineEdit* box, PathKind kind)
{
    disablePathEditing(box);
    auto* drop = new PathDrop(kind, box);
    drop->setObjectName(QString::fromLatin1(kPathBoxName));
    box->installEventFilter(drop);
    box->setAcceptDrops(true);
    box->setCompleter(new PathCompleter(kind, box, drop));
}

void disablePathEditing(QLineEdit* box)
{
    QObject* drop = box->findChild<QObject*>(QString::fromLatin1(kPathBoxName), Qt::FindDirectChildrenOnly);
    if (!drop)
        return;
    box->setCompleter(nullptr);
    delete drop;
}

} // namespace ombrix

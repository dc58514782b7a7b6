#include "windows/common/PathBox.h"

#include "core/common/Failure.h"
#include "core/common/FilePaths.h"
#include "windows/common/ActivationAndCommandGates.h"
#include "windows/common/FixedLook.h"
#include "windows/common/Messages.h"
#include "windows/common/RememberedPaths.h"
#include "core/common/RunReport.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSet>
#include <QStringListModel>
#include <QUrl>

#include <memory>
#include <optional>

namespace ombrix {

namespace {

const char kPathBoxName[] = "pathBox";

constexpr char kContext[] = "ombrix::PathBox";

// The file dialog's title names what the box holds, by its kind of box.
QString dialogTitle(const QString& memory, PathKind kind)
{
    static const QHash<QString, const char*> titles = {
        {QStringLiteral("items"), QT_TRANSLATE_NOOP("ombrix::PathBox", "Choose the Items file")},
        {QStringLiteral("numbers"), QT_TRANSLATE_NOOP("ombrix::PathBox", "Choose the numbers file")},
        {QStringLiteral("donor"), QT_TRANSLATE_NOOP("ombrix::PathBox", "Choose the donor file")},
        {QStringLiteral("recipient"), QT_TRANSLATE_NOOP("ombrix::PathBox", "Choose the recipient file")},
        {QStringLiteral("report"), QT_TRANSLATE_NOOP("ombrix::PathBox", "Choose the report file")},
        {QStringLiteral("folder"), QT_TRANSLATE_NOOP("ombrix::PathBox", "Choose the folder")},
    };
    const auto title = titles.constFind(memory);
    if (title != titles.cend())
        return QCoreApplication::translate(kContext, *title);
    return kind == PathKind::Folders ? QCoreApplication::translate("ombrix::PathBox", "Choose the folder")
                                     : QCoreApplication::translate("ombrix::PathBox", "Choose the file");
}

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
        // The list of names is a window of its own, with the box's look.
        giveFixedLook(popup());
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

// What a path box does beside completing typed paths: takes a file or
// folder dropped from a file manager (a file:// URL), opens the file dialog
// on Ctrl+O and from its context menu, and offers the remembered paths on
// Down.
class PathBoxHelper : public QObject {
public:
    PathBoxHelper(PathKind kind, const QString& memory, QLineEdit* box)
        : QObject(box), m_kind(kind), m_memory(memory), m_initialText(box->text()), m_box(box)
    {
    }

    const QString& memory() const { return m_memory; }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Open)) {
                choose();
                return true;
            }
            return key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier && offerRemembered();
        }
        case QEvent::ContextMenu:
            showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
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
    void showContextMenu(const QPoint& where)
    {
        const std::unique_ptr<QMenu> menu(m_box->createStandardContextMenu());
        giveFixedLook(menu.get());
        menu->addSeparator();
        QAction* choose = menu->addAction(QCoreApplication::translate("ombrix::PathBox", "Choose…"));
        choose->setObjectName(QStringLiteral("choosePath"));
        choose->setShortcut(QKeySequence::Open);
        if (menu->exec(where) == choose)
            this->choose();
    }

    // The file dialog, in the folder of what the box holds, or else in the
    // folder the dialog was last left in.
    void choose()
    {
        const QString start = startingPlace();
        QString chosen;
        {
            const ActivationAndCommandGates::BoxScope up;
            if (m_kind == PathKind::Folders)
                chosen = QFileDialog::getExistingDirectory(m_box->window(), dialogTitle(m_memory, m_kind), start);
            else
                chosen = QFileDialog::getOpenFileName(m_box->window(), dialogTitle(m_memory, m_kind), start);
        }
        m_box->setFocus();
        if (chosen.isEmpty())
            return;
        m_box->setText(chosen);
        m_box->setModified(true);
        RememberedPaths::setLastFolder(m_kind == PathKind::Folders ? chosen : QFileInfo(chosen).absolutePath());
    }

    QString startingPlace() const
    {
        const QString typed = m_box->text();
        if (!typed.isEmpty() && typed != m_initialText) {
            try {
                const QFileInfo held(QString::fromStdString(nativePath(typed.toStdString())));
                // A file that is there is chosen again; a folder is opened.
                if (held.exists())
                    return held.absoluteFilePath();
                if (held.dir().exists())
                    return held.absolutePath();
            } catch (const Failure&) {
                // No file can have that name: start as if the box were empty.
            }
        }
        const QString last = RememberedPaths::lastFolder();
        if (!last.isEmpty() && QFileInfo(last).isDir())
            return last;
        return QDir::homePath();
    }

    bool offerRemembered()
    {
        if (!m_box->text().isEmpty() && m_box->text() != m_initialText)
            return false;
        if (m_box->completer() && m_box->completer()->popup()->isVisible())
            return false;
        const QStringList paths = RememberedPaths::paths(m_memory);
        if (paths.isEmpty())
            return false;
        if (!m_remembered) {
            m_remembered = new QCompleter(new QStringListModel(this), this);
            m_remembered->setObjectName(QStringLiteral("rememberedPaths"));
            m_remembered->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
            m_remembered->setWidget(m_box);
            giveFixedLook(m_remembered->popup());
            connect(m_remembered, qOverload<const QString&>(&QCompleter::activated), m_box, [this](const QString& path) {
                m_box->setText(path);
                m_box->setModified(true);
            });
        }
        static_cast<QStringListModel*>(m_remembered->model())->setStringList(paths);
        m_remembered->setCompletionPrefix(QString());
        m_remembered->complete();
        return true;
    }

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
    QString m_memory;
    // The text the box held when it became a path box (the form's "C:\").
    QString m_initialText;
    QLineEdit* m_box;
    QCompleter* m_remembered = nullptr;
};

PathBoxHelper* helperOf(QLineEdit* box)
{
    return box->findChild<PathBoxHelper*>(QString::fromLatin1(kPathBoxName), Qt::FindDirectChildrenOnly);
}

} // namespace

void enablePathEditing(QLineEdit* box, const QString& memory, PathKind kind)
{
    disablePathEditing(box);
    auto* helper = new PathBoxHelper(kind, memory, box);
    helper->setObjectName(QString::fromLatin1(kPathBoxName));
    box->installEventFilter(helper);
    box->setAcceptDrops(true);
    box->setCompleter(new PathCompleter(kind, box, helper));
}

void disablePathEditing(QLineEdit* box)
{
    PathBoxHelper* helper = helperOf(box);
    if (!helper)
        return;
    box->setCompleter(nullptr);
    delete helper;
}

void rememberPath(QLineEdit* box)
{
    if (PathBoxHelper* helper = helperOf(box))
        RememberedPaths::remember(helper->memory(), box->text());
}

void reportRemembering(const RunMessage& message, std::initializer_list<QLineEdit*> boxes)
{
    Messages::report(message);
    if (message.closesRun)
        for (QLineEdit* box : boxes)
            rememberPath(box);
}

} // namespace ombrix

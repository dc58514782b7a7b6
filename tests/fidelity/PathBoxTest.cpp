#include "ProgramUnderTest.h"
#include "windows/common/PathBox.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <functional>

namespace ombrix::test {
namespace {

// A folder holding alpha.txt, beta.txt and the folder alpine.
class PathFolder {
public:
    PathFolder()
    {
        writeFile(m_dir.file("alpha.txt"), "a\r\n");
        writeFile(m_dir.file("beta.txt"), "b\r\n");
        QDir().mkdir(QString::fromStdString(m_dir.file("alpine")));
    }
    QString path() const { return QString::fromStdString(m_dir.path()); }
    QString file(const char* name) const { return QString::fromStdString(m_dir.file(name)); }
    // The folder as a user of the old system types it: "C:" and backslashes.
    QString typedWithDrive() const
    {
        return QStringLiteral("C:") + path().replace(QLatin1Char('/'), QLatin1Char('\\'));
    }

private:
    TempDir m_dir;
};

// Types text into the box and waits until the completion list offers the
// names given, in any order; gives the list's names.
QStringList typeAndWaitForOffer(QLineEdit* box, const QString& text, int expected)
{
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, text);
    QCompleter* completer = box->completer();
    EXPECT_NE(completer, nullptr);
    if (!completer)
        return {};
    const bool offered = QTest::qWaitFor([&] {
        return completer->popup()->isVisible() && completer->completionModel()->rowCount() == expected;
    });
    EXPECT_TRUE(offered) << "offered " << completer->completionModel()->rowCount() << " names for "
                         << text.toStdString();
    QStringList names;
    for (int row = 0; row < completer->completionModel()->rowCount(); ++row)
        names << completer->completionModel()->index(row, 0).data().toString();
    names.sort();
    return names;
}

// Picks a name from the completion list with the keyboard.
void pickOffered(QLineEdit* box, const QString& name)
{
    QAbstractItemView* popup = box->completer()->popup();
    QAbstractItemModel* offer = box->completer()->completionModel();
    for (int row = 0; row < offer->rowCount(); ++row)
        if (offer->index(row, 0).data().toString() == name)
            popup->setCurrentIndex(offer->index(row, 0));
    QTest::keyClick(popup, Qt::Key_Return);
}

QLineEdit* namesPathBox(ProgramUnderTest& program)
{
    return child<QLineEdit>(program.openTool("optNames"), "txtPathname");
}

TEST(PathBox, OffersFilesAndFoldersForAPathTypedWithDriveAndBackslashes)
{
    ProgramUnderTest program;
    QLineEdit* box = namesPathBox(program);
    const PathFolder folder;
    const QString typed = folder.typedWithDrive() + QStringLiteral("\\al");
    EXPECT_EQ(typeAndWaitForOffer(box, typed, 2), (QStringList{"alpha.txt", "alpine"}));
    pickOffered(box, QStringLiteral("alpine"));
    // What the user typed stays as typed; the name chosen follows it.
    EXPECT_EQ(box->text(), folder.typedWithDrive() + QStringLiteral("\\alpine"));
}

TEST(PathBox, OffersNamesForAPathTypedWithSlashes)
{
    ProgramUnderTest program;
    QLineEdit* box = namesPathBox(program);
    const PathFolder folder;
    EXPECT_EQ(typeAndWaitForOffer(box, folder.path() + QStringLiteral("/be"), 1), QStringList{"beta.txt"});
    pickOffered(box, QStringLiteral("beta.txt"));
    EXPECT_EQ(box->text(), folder.path() + QStringLiteral("/beta.txt"));
}

TEST(PathBox, FolderBoxOffersFoldersOnly)
{
    QLineEdit box;
    enablePathEditing(&box, QStringLiteral("folder"), PathKind::Folders);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    box.activateWindow();
    const PathFolder folder;
    EXPECT_EQ(typeAndWaitForOffer(&box, folder.path() + QStringLiteral("\\al"), 1), QStringList{"alpine"});
}

// Types the path of a file of the folder and closes the completion list with
// Escape, as a user does who has typed the whole name.
void typeWholePath(QLineEdit* box, const PathFolder& folder)
{
    typeAndWaitForOffer(box, folder.path() + QStringLiteral("/be"), 1);
    QTest::keyClick(box->completer()->popup(), Qt::Key_Escape);
    QTest::keyClicks(box, QStringLiteral("ta.txt"));
    QTest::keyClick(box->completer()->popup(), Qt::Key_Escape);
    ASSERT_FALSE(box->completer()->popup()->isVisible());
}

// Does what change asks, waits until the box's file system model has read a
// folder again, and tells whether the completion list was open by then.
bool completionListOpensWhenFolderIsRead(QLineEdit* box, const std::function<void()>& change)
{
    auto* model = qobject_cast<QFileSystemModel*>(box->completer()->model());
    EXPECT_NE(model, nullptr);
    if (!model)
        return false;
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    change();
    EXPECT_TRUE(QTest::qWaitFor([&] { return loaded.count() > 0; })) << "the folder was not read again";
    QCoreApplication::processEvents();
    return box->completer()->popup()->isVisible();
}

// A run writes its output into the folder of the path typed: the list is not
// offered again by itself once the run has ended.
TEST(PathBox, FolderChangedAfterTypingOpensNoCompletionList)
{
    ProgramUnderTest program;
    QLineEdit* box = namesPathBox(program);
    const PathFolder folder;
    typeWholePath(box, folder);
    EXPECT_FALSE(completionListOpensWhenFolderIsRead(
        box, [&] { writeFile(folder.file("Names.txt").toStdString(), "1\r\n"); }));
}

TEST(PathBox, WindowShownAgainOpensNoCompletionList)
{
    ProgramUnderTest program;
    QLineEdit* box = namesPathBox(program);
    const PathFolder folder;
    typeWholePath(box, folder);
    child<QPushButton>(box->window(), "cmdCancel")->click();
    EXPECT_FALSE(completionListOpensWhenFolderIsRead(box, [&] {
        writeFile(folder.file("gamma.txt").toStdString(), "g\r\n");
        program.openTool("optNames");
        EXPECT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
    }));
}

// Drags the URLs onto the box as a file manager does and drops them there.
bool dropOnto(QLineEdit* box, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = box->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &drop);
    return drop.isAccepted();
}

TEST(PathBox, DroppedFileGivesItsPath)
{
    ProgramUnderTest program;
    QLineEdit* box = namesPathBox(program);
    const PathFolder folder;
    EXPECT_TRUE(dropOnto(box, {QUrl::fromLocalFile(folder.file("beta.txt"))}));
    EXPECT_EQ(box->text(), folder.file("beta.txt"));
}

TEST(PathBox, DropOfAWebAddressIsRefused)
{
    ProgramUnderTest program;
    QLineEdit* box = namesPathBox(program);
    EXPECT_FALSE(dropOnto(box, {QUrl(QStringLiteral("https://example.org/items.txt"))}));
    EXPECT_EQ(box->text(), QStringLiteral("C:\\"));
}

TEST(PathBox, FolderBoxTakesADroppedFolderAndRefusesAFile)
{
    QLineEdit box(QStringLiteral("C:\\"));
    enablePathEditing(&box, QStringLiteral("folder"), PathKind::Folders);
    const PathFolder folder;
    EXPECT_FALSE(dropOnto(&box, {QUrl::fromLocalFile(folder.file("beta.txt"))}));
    EXPECT_EQ(box.text(), QStringLiteral("C:\\"));
    EXPECT_TRUE(dropOnto(&box, {QUrl::fromLocalFile(folder.file("alpine"))}));
    EXPECT_EQ(box.text(), folder.file("alpine"));
}

TEST(PathBox, DisabledAgainOffersNothingAndTakesNoDrop)
{
    QLineEdit box(QStringLiteral("12 15-17"));
    enablePathEditing(&box, QStringLiteral("items"));
    disablePathEditing(&box);
    EXPECT_EQ(box.completer(), nullptr);
    const PathFolder folder;
    EXPECT_FALSE(dropOnto(&box, {QUrl::fromLocalFile(folder.file("beta.txt"))}));
    EXPECT_EQ(box.text(), QStringLiteral("12 15-17"));
}

enum class Box { Files, Folders, NoPath };

struct BoxRow {
    const char* option;
    const char* box;
    Box holds;
};

// Every text box of the tools: those that hold a path and those that do not.
const BoxRow kTextBoxes[] = {
    {"optNames", "txtPathname", Box::Files},   {"optNames", "txtNamesPerCol", Box::NoPath},
    {"optMix", "txtDonor", Box::Files},        {"optMix", "txtRecip", Box::Files},
    {"optMovenew", "txtPath", Box::Folders},   {"optTwoCol", "txtPathname", Box::Files},
    {"optTwoCol", "txtHeader", Box::NoPath},   {"optTwoCol", "txtNamesPerCol", Box::NoPath},
};

TEST(PathBox, EveryPathBoxOffersNamesAndTakesADrop)
{
    const PathFolder folder;
    for (const BoxRow& row : kTextBoxes) {
        SCOPED_TRACE(std::string(row.option) + " " + row.box);
        ProgramUnderTest program;
        auto* box = child<QLineEdit>(program.openTool(row.option), row.box);
        ASSERT_NE(box, nullptr);
        const QString before = box->text();
        const QString dropped = row.holds == Box::Folders ? folder.file("alpine") : folder.file("beta.txt");
        if (row.holds == Box::NoPath) {
            EXPECT_EQ(box->completer(), nullptr);
            EXPECT_FALSE(dropOnto(box, {QUrl::fromLocalFile(dropped)}));
            EXPECT_EQ(box->text(), before);
            continue;
        }
        ASSERT_NE(box->completer(), nullptr);
        auto* model = qobject_cast<QFileSystemModel*>(box->completer()->model());
        ASSERT_NE(model, nullptr) << "the completion comes from the file system";
        EXPECT_EQ(model->filter().testFlag(QDir::Files), row.holds == Box::Files);
        EXPECT_TRUE(dropOnto(box, {QUrl::fromLocalFile(dropped)}));
        EXPECT_EQ(box->text(), dropped);
    }
}

} // namespace
} // namespace ombrix::test

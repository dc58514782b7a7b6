/*
 * Drives the file dialog that Ctrl+O or the context menu opens for a path box, and checks what
 * comes back into the box. The dialog holds up the call that opened it, so a FileDialogAnswer has
 * to exist before the key is pressed: its timer ticks inside the dialog's event loop, notes what
 * the dialog shows and answers it. Once the key press returns, the test reads those notes and the
 * box's text. Most tests reach their box through openPathBox and a row of kPathBoxes; the last one
 * builds a bare window of its own.
 */
#include "ProgramUnderTest.h"
#include "windows/common/PathBox.h"
#include "windows/common/ProgramWindow.h"
#include "support/CountingWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace ombrix::test {
namespace {

// Answers the next file dialog: notes what it shows, then chooses the path
// given as a user does who types it into the dialog's name box and presses
// Enter, or cancels when it is empty.
class FileDialogAnswer {
public:
    explicit FileDialogAnswer(const QString& choice)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this, choice] {
            QWidget* modal = QApplication::activeModalWidget();
            // Looked for on every tick, before and after the answer: a message box left open would
            // keep the test waiting in its event loop.
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                ADD_FAILURE() << "a message box came up: " << box->text().toStdString();
                box->accept();
                return;
            }
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog || !dialog->isVisible())
                return;
            // After the answer the ticks only count: at 10 ms each, more than 1000 of them give
            // the dialog about ten seconds to close.
            if (shown) {
                // Never left waiting: a dialog that stays is closed.
                if (++m_ticksSinceAnswer > 1000) {
                    ADD_FAILURE() << "the dialog did not take " << choice.toStdString();
                    dialog->reject();
                }
                return;
            }
            // Set before anything is sent to the dialog, so it is answered once. The notes are
            // taken here too, as a typed path could change the folder it shows.
            shown = true;
            folder = dialog->directory().absolutePath();
            title = dialog->windowTitle();
            mode = dialog->fileMode();
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // An empty choice and a missing name box both end in reject, so the waiting caller
            // gets control back; only the missing box counts as a failure.
            if (choice.isEmpty() || !name) {
                EXPECT_TRUE(name) << "the dialog has no name box";
                dialog->reject();
                return;
            }
            name->setText(choice);
            QTest::keyClick(name, Qt::Key_Return);
        });
        m_poll.start(10);
    }

    bool shown = false;
    QString folder;
    QString title;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;

private:
    QTimer m_poll;
    int m_ticksSinceAnswer = 0;
};

// A folder holding Items.txt, and the folder "inner" with Other.txt.
class ChoiceFolder {
public:
    ChoiceFolder()
    {
        writeFile(m_dir.file("Items.txt"), "# Aaa bbb/\r\n");
        QDir().mkdir(QString::fromStdString(m_dir.file("inner")));
        writeFile(m_dir.file("inner/Other.txt"), "# Ccc ddd/\r\n");
    }
    QString path() const { return QString::fromStdString(m_dir.path()); }
    QString file(const char* name) const { return QString::fromStdString(m_dir.file(name)); }

private:
    TempDir m_dir;
};

struct PathBoxRow {
    const char* option;
    const char* box;
    bool folder;
    // The file dialog's title.
    const char* title;
};

// Every path box of the tools; Pick's numbers box holds a path in file mode.
const PathBoxRow kPathBoxes[] = {
    {"optNames", "txtPathname", false, "Choose the Items file"},
    {"optPick", "txtPathname", false, "Choose the Items file"},
    {"optPick", "txtNumbers", false, "Choose the numbers file"},
    {"optMix", "txtDonor", false, "Choose the donor file"},
    {"optMix", "txtRecip", false, "Choose the recipient file"},
    {"optTwoCol", "txtPathname", false, "Choose the report file"},
    {"optMovenew", "txtPath", true, "Choose the folder"},
};

// Tool and box are found by object name, and txtNumbers needs optFile clicked before its box is
// used. The box gets the focus, as it has when a user is about to press a key in it.
QLineEdit* openPathBox(ProgramUnderTest& program, const PathBoxRow& row)
{
    ProgramWindow* window = program.openTool(row.option);
    if (QString::fromLatin1(row.box) == QStringLiteral("txtNumbers"))
        child<QRadioButton>(window, "optFile")->click();
    QLineEdit* box = child<QLineEdit>(window, row.box);
    box->setFocus();
    return box;
}

// Returns only after the dialog has closed, which is why callers look at the answer and the box
// straight afterwards without waiting.
void pressCtrlO(QLineEdit* box) { QTest::keyClick(box, Qt::Key_O, Qt::ControlModifier); }

} // namespace

TEST(PathChoice, CtrlOInEveryPathBoxChoosesAFileOrAFolderForIt)
{
    const ChoiceFolder folder;
    for (const PathBoxRow& row : kPathBoxes) {
        SCOPED_TRACE(std::string(row.option) + " " + row.box);
        ProgramUnderTest program;
        QLineEdit* box = openPathBox(program, row);
        const QString choice = row.folder ? folder.file("inner") : folder.file("inner/Other.txt");
        FileDialogAnswer answer(choice);
        pressCtrlO(box);
        ASSERT_TRUE(answer.shown);
        EXPECT_EQ(answer.mode, row.folder ? QFileDialog::Directory : QFileDialog::ExistingFile);
        EXPECT_EQ(answer.title, QString::fromLatin1(row.title));
        EXPECT_EQ(box->text(), choice);
        // QLineEdit::setText clears the modified flag, so a chosen path has to go in as an edit by
        // the user would, or set the flag itself.
        EXPECT_TRUE(box->isModified());
        // Nothing runs: the tool waits for OK.
        EXPECT_TRUE(box->window()->isVisible());
        EXPECT_TRUE(program.messages.take().empty());
    }
}

TEST(PathChoice, CancelLeavesTheBoxAsItWas)
{
    ProgramUnderTest program;
    QLineEdit* box = openPathBox(program, kPathBoxes[0]);
    box->setText(QStringLiteral("C:\\half typed"));
    // The empty choice cancels. The check of shown below proves that the dialog did come up, so
    // the unchanged text is not due to a key that did nothing.
    FileDialogAnswer answer{QString()};
    pressCtrlO(box);
    ASSERT_TRUE(answer.shown);
    EXPECT_EQ(box->text(), QStringLiteral("C:\\half typed"));
}

TEST(PathChoice, ChooseInTheContextMenuOpensTheDialog)
{
    const ChoiceFolder folder;
    ProgramUnderTest program;
    QLineEdit* box = openPathBox(program, kPathBoxes[0]);
    FileDialogAnswer answer(folder.file("Items.txt"));
    QTimer menuPoll;
    QObject::connect(&menuPoll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped before Return is sent, so that no second press follows while the chosen entry's
        // dialog is open.
        menuPoll.stop();
        for (QAction* action : menu->actions())
            if (action->text() == QStringLiteral("Choose…"))
                menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // Both timers run before the event is sent, since menu and dialog have to be answered before
    // sendEvent returns.
    menuPoll.start(10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &event);
    ASSERT_TRUE(answer.shown);
    EXPECT_EQ(box->text(), folder.file("Items.txt"));
}

TEST(PathChoice, TheDialogStartsInTheFolderOfTheBoxOrInTheLastFolderUsed)
{
    const ChoiceFolder folder;
    ProgramUnderTest program;
    QLineEdit* items = openPathBox(program, kPathBoxes[0]);
    // The folder of what the box holds, typed the old way.
    items->setText(QStringLiteral("C:") + folder.file("Items.txt").replace(QLatin1Char('/'), QLatin1Char('\\')));
    // Choosing inner/Other.txt prepares the second half: it makes inner the last folder used,
    // while this dialog itself must start in the parent, where Items.txt lies.
    FileDialogAnswer first(folder.file("inner/Other.txt"));
    pressCtrlO(items);
    ASSERT_TRUE(first.shown);
    EXPECT_EQ(first.folder, folder.path());

    // A box that holds its initial text starts where the last choice was made.
    child<QPushButton>(items->window(), "cmdCancel")->click();
    QLineEdit* report = openPathBox(program, kPathBoxes[5]);
    ASSERT_EQ(report->text(), QStringLiteral("C:\\"));
    FileDialogAnswer second{QString()};
    pressCtrlO(report);
    ASSERT_TRUE(second.shown);
    EXPECT_EQ(second.folder, folder.file("inner"));
}

// Coming back from the dialog is no return from another window: Pick, for
// one, would forget the file it has open.
TEST(PathChoice, TheWindowUnderTheDialogRunsNoActivateWhenItCloses)
{
    const ChoiceFolder folder;
    CountingWindow window;
    auto* box = new QLineEdit(QStringLiteral("C:\\"), &window);
    enablePathEditing(box, QStringLiteral("items"));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }));
    // Showing the window counts one activation; the same count at the end means that closing the
    // dialog added none.
    ASSERT_EQ(window.activations, 1);
    box->setFocus();
    FileDialogAnswer answer(folder.file("Items.txt"));
    pressCtrlO(box);
    ASSERT_TRUE(answer.shown);
    // The window system hands activation back to the window under the dialog.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }));
    EXPECT_EQ(window.activations, 1);
    EXPECT_EQ(box->text(), folder.file("Items.txt"));
}

} // namespace ombrix::test

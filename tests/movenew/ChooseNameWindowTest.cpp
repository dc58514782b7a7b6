/*
 * Drives the dialog that asks which file a .new file should replace, and the list of names it
 * offers. Each test queues its answers in a DialogAnswerer and then calls ask, which shows the
 * dialog, lets the queued step act on it and returns the picked name. What the user saw is read
 * from the answerer's records, and what the dialog keeps afterwards from its tag. Steps that need
 * more than a plain pick are lambdas that work on the open dialog and end by confirming it.
 */
#include "support/DialogAnswerer.h"
#include "support/FolderFixture.h"
#include "TabStops.h"
#include "windows/common/FormControls.h"
#include "windows/common/Messages.h"
#include "windows/movenew/ChooseNameWindow.h"
#include "core/common/SystemCalls.h"
#include "core/movenew/FolderListing.h"
#include "windows/movenew/QuestionLabel.h"
#include "core/movenew/TargetChoices.h"
#include "support/OtherApplication.h"
#include "support/WindowSupport.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace ombrix;
using namespace ombrix::test;

namespace {

using Rows = std::vector<std::string>;

// The dialog over the window that asks.
struct DialogSetUp {
    // The owner is on screen before a test asks its first question, so the dialog opens over a
    // visible window.
    DialogSetUp() { owner.show(); }
    // Must stay declared before dialog: members are built in this order and destroyed in reverse,
    // so the owner outlives the dialog that holds its address.
    ProgramWindow owner;
    ChooseNameWindow dialog{&owner};
};

// Pixels of text drawn dark on a light back.
int darkPixels(const QImage& image)
{
    int dark = 0;
    // A pixel counts as ink when its grey value is below 128, half of the 0 to 255 range. Faint
    // edge pixels of smoothed letters are therefore left out.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

// Builds the question from the base name alone: the text comes from the real targetQuestion and
// the new file is taken to be baseName plus ".new". The choices are passed through unchecked, so a
// test may offer names that exist nowhere.
TargetQuestion question(const std::string& baseName, const Rows& choices)
{
    return {baseName, targetQuestion(baseName), choices, baseName + ".new"};
}

// The entries offered for baseName with these names in the folder.
Rows choicesFor(const std::string& baseName, const std::string& newName, const std::vector<FixtureFile>& files)
{
    // The folder is real but lives only for this call. That is enough, because the names are
    // returned by value.
    TempDir dir;
    buildFolder(dir.path(), files);
    FolderListing listing(SystemCalls::real());
    listing.setFolder(dir.path());
    return targetChoices(baseName, newName, listing);
}

} // namespace

// The dialog's and its controls' places, captions, fonts and colours are
// checked against its table (tests/fidelity/MoveNewTableTest.cpp), which
// alone holds those numbers; here what the table does not say.
TEST(ChooseNameWindow, ControlsAsDefined)
{
    DialogSetUp setUp;
    ChooseNameWindow& dialog = setUp.dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("frmChooseName"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Choose name to change"));
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);

    auto* info = child<QLabel>(&dialog, "lblInfo");
    auto* choice = child<QListWidget>(&dialog, "lstChoice");
    auto* ok = child<QPushButton>(&dialog, "cmdOK");
    ASSERT_TRUE(info && choice && ok);
    EXPECT_EQ(info->text(), QStringLiteral("File does not exist"));
    EXPECT_TRUE(info->wordWrap());
    // Neither automatic nor set as default, so the Enter key has no button to press; a later test
    // relies on this.
    EXPECT_FALSE(ok->autoDefault());
    EXPECT_FALSE(ok->isDefault());
    // The list must keep the order it is given, which puts the base name first. Sorting could move
    // another name into the first, preselected row.
    EXPECT_FALSE(choice->isSortingEnabled());
    EXPECT_EQ(tabStops(dialog), (Rows{"lstChoice", "cmdOK"}));
}

TEST(ChooseNameWindow, AsksItsQuestionAndLeavesThePickInItsTag)
{
    DialogSetUp setUp;
    // The answerer has to exist before ask is called, since ask comes back only with the pick
    // made.
    DialogAnswerer answerer({DialogAnswerer::pick("REPORT.TXT")});
    EXPECT_EQ(setUp.dialog.ask(question("REPORT", {"REPORT", "report.bak", "Report.doc", "REPORT.NEW", "REPORT.TXT"})),
              "REPORT.TXT");

    EXPECT_FALSE(setUp.dialog.isVisible());
    EXPECT_EQ(setUp.dialog.tag(), QStringLiteral("REPORT.TXT"));
    EXPECT_EQ(answerer.offered, (std::vector<Rows>{{"REPORT", "report.bak", "Report.doc", "REPORT.NEW", "REPORT.TXT"}}));
    // The first row, the base name, is already selected when the dialog opens.
    EXPECT_EQ(answerer.selected, (Rows{"REPORT"}));
    // The label shows the text without its carriage returns: the "\r\n\n" of targetQuestion,
    // compared below, arrives here as "\n\n".
    EXPECT_EQ(answerer.questions, (Rows{"REPORT does not exist, so do you wish to proceed?\n\nIf not select "
                                        "REPORT.new.\n\nOtherwise select the intended target."}));
    EXPECT_EQ(targetQuestion("REPORT"), "REPORT does not exist, so do you wish to proceed?\r\n\nIf not select "
                                        "REPORT.new.\r\n\nOtherwise select the intended target.");
}

TEST(ChooseNameWindow, OffersTheBaseNameTheNamesOfItsStemAndTheNewFileItself)
{
    // A stem ends at the first dot, so FILE.TXT.BAK has the stem FILE and is no match for the base
    // name FILE.TXT. REPORT2.TXT shows that a stem must be equal, not merely begin alike, and
    // report.bak that case is ignored.
    const std::vector<FixtureFile> folder{{"REPORT.NEW", ""}, {"REPORT.TXT", ""}, {"report.bak", ""},
                                          {"REPORT2.TXT", ""}, {"Report.doc", ""}, {"OTHER.TXT", ""},
                                          {"FILE.TXT.NEW", ""}, {"FILE.TXT.BAK", ""}, {"FILE.doc", ""}};
    EXPECT_EQ(choicesFor("REPORT", "REPORT.NEW", folder),
              (Rows{"REPORT", "report.bak", "Report.doc", "REPORT.NEW", "REPORT.TXT"}));
    // No stem equals FILE.TXT: the .new file is offered so that it can be
    // left unchanged, as the question says.
    EXPECT_EQ(choicesFor("FILE.TXT", "FILE.TXT.NEW", folder), (Rows{"FILE.TXT", "FILE.TXT.NEW"}));
}

TEST(ChooseNameWindow, IsRebuiltAtEveryQuestionAndKeepsTheLastAnswerWhileHidden)
{
    DialogSetUp setUp;
    // One answer is used up for each question, in this order.
    DialogAnswerer answerer({DialogAnswerer::pick("A.TXT"), DialogAnswerer::pick("B")});
    EXPECT_EQ(setUp.dialog.ask(question("A", {"A", "A.NEW", "A.TXT"})), "A.TXT");
    // Read between the two questions: the tag still holds the first answer while the dialog is
    // hidden.
    EXPECT_EQ(setUp.dialog.tag(), QStringLiteral("A.TXT"));
    EXPECT_EQ(setUp.dialog.ask(question("B", {"B", "B.NEW"})), "B");
    EXPECT_EQ(setUp.dialog.tag(), QStringLiteral("B"));
    // The second list has two rows, not five, so the rows of the first question were removed
    // before the new ones went in.
    EXPECT_EQ(answerer.offered, (std::vector<Rows>{{"A", "A.NEW", "A.TXT"}, {"B", "B.NEW"}}));
    EXPECT_EQ(answerer.selected, (Rows{"A", "B"}));
}

TEST(ChooseNameWindow, ANameThatIsNotUtf8IsShownInWindows1252AndReturnedAsItsBytes)
{
    DialogSetUp setUp;
    // The answerer works with the text on screen, so it picks by the UTF-8 spelling, while ask
    // must give back the single byte 0xE9 that the file name has on disk.
    DialogAnswerer answerer({DialogAnswerer::pick("Caf\u00e9.new")});
    EXPECT_EQ(setUp.dialog.ask(question("Caf\xE9", {"Caf\xE9", "Caf\xE9.new", "Caf\xE9.txt"})), "Caf\xE9.new");
    EXPECT_EQ(answerer.offered, (std::vector<Rows>{{"Caf\u00e9", "Caf\u00e9.new", "Caf\u00e9.txt"}}));
    EXPECT_TRUE(answerer.questions.at(0).starts_with("Caf\u00e9 does not exist")) << answerer.questions.at(0);
    EXPECT_EQ(setUp.dialog.tag(), QStringLiteral("Caf\u00e9.new"));
}

TEST(ChooseNameWindow, TheLabelShowsAllThreeSentencesForBaseNamesOfUpToThirtyCharacters)
{
    DialogSetUp setUp;
    // The names differ in how they can wrap: one has blanks to break at, while thirty W or m are
    // wide letters with no place to break.
    for (const std::string& baseName : {std::string("REPORT"), std::string("ANNUAL_REPORT_2024.TXT"),
                                       std::string("Annual report of the year.TXT"), std::string(30, 'W'),
                                       std::string(30, 'm')}) {
        SCOPED_TRACE(baseName);
        DialogAnswerer answerer({[&](ChooseNameWindow& dialog) {
            auto* info = child<QLabel>(&dialog, "lblInfo");
            // However the lines wrap, the label shows all the ink of its
            // text drawn on one line for each sentence.
            const QStringList sentences = info->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // Three sentences are left once the empty lines between them are skipped. The picture
            // below has room for exactly three lines, so a fourth would be cut off.
            EXPECT_EQ(sentences.size(), 3);
            const QFontMetrics metrics(info->font());
            QImage unwrapped(metrics.horizontalAdvance(info->text()) + 10, 3 * metrics.height() + 10,
                             QImage::Format_RGB32);
            unwrapped.fill(Qt::white);
            {
                // The inner block ends the painter before the image is read.
                QPainter painter(&unwrapped);
                painter.setFont(info->font());
                painter.setPen(Qt::black);
                for (int i = 0; i < sentences.size(); ++i)
                    painter.drawText(2, 2 + metrics.ascent() + i * metrics.height(), sentences[i]);
            }
            // Lost text shows up as missing ink. Five percent is allowed for letters that come out
            // slightly differently in the label, and the product is formed first because 95 / 100
            // alone is 0 in whole numbers.
            EXPECT_GE(darkPixels(info->grab().toImage()), darkPixels(unwrapped) * 95 / 100);
            // Lines break between words; within a word only where it is
            // longer than a line.
            const QStringList lines = static_cast<QuestionLabel*>(info)->captionLines();
            for (int i = 0; i + 1 < lines.size(); ++i) {
                // An empty line on either side is the gap between sentences, and a line ending in
                // a blank was broken between words; neither can be a split word.
                if (lines[i].isEmpty() || lines[i + 1].isEmpty() || lines[i].endsWith(QLatin1Char(' ')))
                    continue;
                // Puts a split word together again: "ab cd" followed by "ef gh" gives "cdef". If
                // that would have fitted the width of the label, the break was needless.
                const QString word = lines[i].section(QLatin1Char(' '), -1) + lines[i + 1].section(QLatin1Char(' '), 0, 0);
                EXPECT_GT(metrics.horizontalAdvance(word), info->contentsRect().width())
                    << "a word broken that would fit a line: " << word.toStdString();
            }
            // Clear of the list beside it and of OK below.
            const QRect label = info->geometry();
            EXPECT_FALSE(label.intersects(child<QWidget>(&dialog, "lstChoice")->geometry()));
            EXPECT_FALSE(label.intersects(child<QWidget>(&dialog, "cmdOK")->geometry()));
            EXPECT_GE(label.top(), 0);
            // Of the names above only REPORT is this short. For it the label must keep exactly its
            // defined place; the longer names are held only to the limits checked above.
            if (baseName.size() < 10) {
                EXPECT_EQ(label, QRect(twipsToPixels(120), twipsToPixels(720), twipsToPixels(2295),
                                       twipsToPixels(1695)));
            }
            // Comes last because it closes the dialog, and every check before it needs the label
            // as shown.
            DialogAnswerer::pick(baseName)(dialog);
        }});
        EXPECT_EQ(setUp.dialog.ask(question(baseName, {baseName})), baseName);
    }
}

TEST(ChooseNameWindow, AReturnFromAnotherApplicationKeepsThePick)
{
    DialogSetUp setUp;
    OtherApplication elsewhere;
    DialogAnswerer answerer({[&](ChooseNameWindow& dialog) {
        auto* list = child<QListWidget>(&dialog, "lstChoice");
        // Row 2 is not the preselected row 0, so a list that was refilled or reset on the return
        // would show a different selection.
        list->setCurrentRow(2);
        ASSERT_TRUE(elsewhere.takeFocus());
        ASSERT_TRUE(OtherApplication::returnTo(&dialog));
        // Lets the event loop run for 20 ms, so that whatever the dialog does on becoming active
        // has happened before the checks.
        QTest::qWait(20);
        EXPECT_EQ(list->count(), 3);
        ASSERT_EQ(list->selectedItems().size(), 1);
        EXPECT_EQ(list->selectedItems().first()->text(), QStringLiteral("A.TXT"));
        child<QPushButton>(&dialog, "cmdOK")->click();
    }});
    EXPECT_EQ(setUp.dialog.ask(question("A", {"A", "A.NEW", "A.TXT"})), "A.TXT");
}

TEST(ChooseNameWindow, EnterDoesNothingAndADoubleClickConfirms)
{
    DialogSetUp setUp;
    // Records the messages shown during the test, so that the end can prove there were none.
    RecordedMessages messages;
    DialogAnswerer answerer({[](ChooseNameWindow& dialog) {
        auto* list = child<QListWidget>(&dialog, "lstChoice");
        auto* ok = child<QPushButton>(&dialog, "cmdOK");
        // Enter is tried with the focus on the list and on the button, since each widget handles
        // keys itself. Return and the keypad's Enter are separate keys in Qt.
        for (QWidget* target : {static_cast<QWidget*>(list), static_cast<QWidget*>(ok)}) {
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Return);
            QTest::keyClick(target, Qt::Key_Enter);
        }
        EXPECT_TRUE(dialog.isVisible());
        // The tag stays empty until a choice is confirmed.
        EXPECT_EQ(dialog.tag(), QString());
        // A double-click reaches a widget as the first click and then the second.
        const QPoint entry = list->visualItemRect(list->item(2)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, entry);
    }});
    EXPECT_EQ(setUp.dialog.ask(question("A", {"A", "A.NEW", "A.TXT"})), "A.TXT");
    EXPECT_FALSE(setUp.dialog.isVisible());
    EXPECT_EQ(setUp.dialog.tag(), QStringLiteral("A.TXT"));
    EXPECT_TRUE(messages.take().empty());
}

TEST(ChooseNameWindow, ConfirmingWithNothingSelectedAsksForAFile)
{
    DialogSetUp setUp;
    RecordedMessages messages;
    DialogAnswerer answerer({[&](ChooseNameWindow& dialog) {
        auto* list = child<QListWidget>(&dialog, "lstChoice");
        // Removes the selection the dialog opens with; otherwise OK would simply accept A.
        list->clearSelection();
        child<QPushButton>(&dialog, "cmdOK")->click();
        // Taking the message also empties the record, so the last check of the test sees only what
        // came after it.
        EXPECT_EQ(messages.take(), (Rows{"You must choose a file"}));
        EXPECT_TRUE(dialog.isVisible());
        // The refused click leaves both rows in place, and the pick that follows can still
        // succeed.
        EXPECT_EQ(list->count(), 2);
        DialogAnswerer::pick("A.NEW")(dialog);
    }});
    EXPECT_EQ(setUp.dialog.ask(question("A", {"A", "A.NEW"})), "A.NEW");
    EXPECT_EQ(setUp.dialog.tag(), QStringLiteral("A.NEW"));
    EXPECT_TRUE(messages.take().empty());
}

TEST(ChooseNameWindow, TheListCarriesTheQuestionForScreenReaders)
{
    DialogSetUp setUp;
    QString description;
    QString name;
    DialogAnswerer answerer({[&](ChooseNameWindow& dialog) {
                                 auto* list = child<QListWidget>(&dialog, "lstChoice");
                                 // Asks for what a screen reader would be told, and does so while
                                 // the dialog is open, because the description is the text of the
                                 // current question.
                                 QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
                                 name = accessible->text(QAccessible::Name);
                                 description = accessible->text(QAccessible::Description);
                                 DialogAnswerer::pick("A")(dialog);
                             }});
    setUp.dialog.ask(question("A", {"A", "A.NEW"}));
    EXPECT_EQ(description, QStringLiteral("A does not exist, so do you wish to proceed?\n\nIf not select A.new.\n\n"
                                          "Otherwise select the intended target."));
    // Named as what it holds, not as the window.
    EXPECT_FALSE(name.isEmpty());
    EXPECT_NE(name, setUp.dialog.windowTitle());
}

TEST(ChooseNameWindow, EveryShowingOfOneRunIsAnActivation)
{
    DialogSetUp setUp;
    std::vector<bool> active;
    std::vector<std::string> focus;
    // Makes one step for each question. The entry is captured by copy because the step runs after
    // seen has returned; the two records are captured by reference and outlive the steps.
    const auto seen = [&](const std::string& entry) {
        return [&, entry](ChooseNameWindow& dialog) {
            // A window becomes active some time after it is shown, so this waits for it and
            // records false if the wait runs out.
            active.push_back(QTest::qWaitFor([&] { return dialog.isActiveWindow(); }));
            QWidget* focused = dialog.focusWidget();
            // A dash stands for no focus at all, which makes a failure readable and avoids using a
            // null widget.
            focus.push_back(focused ? focused->objectName().toStdString() : "-");
            DialogAnswerer::pick(entry)(dialog);
        };
    };
    DialogAnswerer answerer({seen("Q"), seen("R")});
    // Asked one after the other, as a run asks for q.new and r.new.
    EXPECT_EQ(setUp.dialog.ask(question("Q", {"Q", "Q.NEW"})), "Q");
    EXPECT_EQ(setUp.dialog.ask(question("R", {"R", "R.NEW"})), "R");
    // The second showing matters most: the dialog object is the same one that was hidden after the
    // first answer.
    EXPECT_EQ(active, (std::vector<bool>{true, true}));
    EXPECT_EQ(focus, (Rows{"lstChoice", "lstChoice"}));
}

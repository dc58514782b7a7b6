#include "DialogAnswerer.h"
#include "FolderFixture.h"
#include "TabStops.h"
#include "common/FormKit.h"
#include "common/Messages.h"
#include "movenew/ChooseNameWindow.h"
#include "movenew/FolderListing.h"
#include "movenew/TargetChoices.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace ombrix;
using namespace ombrix::test;

namespace {

using Rows = std::vector<std::string>;

// The owner window and folder listing the dialog reads from.
struct DialogSetUp {
    explicit DialogSetUp(const std::vector<FixtureFile>& files)
    {
        buildFolder(dir.path(), files);
        listing.setFolder(dir.path());
        owner.show();
    }
    TempDir dir;
    FolderListing listing;
    ProgramWindow owner;
    ChooseNameWindow dialog{owner, listing, &owner};
};

} // namespace

TEST(ChooseNameWindow, ControlsAsDefined)
{
    DialogSetUp setUp({});
    ChooseNameWindow& dialog = setUp.dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("frmChooseName"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Choose name to change"));
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog.palette().color(QPalette::Window), vbColour(Colours::LightCyan));
    EXPECT_EQ(dialog.pos(), QPoint(twipsToPixels(5175), twipsToPixels(3690)));
    EXPECT_EQ(dialog.width(), twipsToPixels(4680));
    EXPECT_GE(dialog.height(), twipsToPixels(3345 - kTitleBarTwips));

    auto* info = child<QLabel>(&dialog, "lblInfo");
    auto* choice = child<QListWidget>(&dialog, "lstChoice");
    auto* ok = child<QPushButton>(&dialog, "cmdOK");
    ASSERT_TRUE(info && choice && ok);
    EXPECT_EQ(info->text(), QStringLiteral("File does not exist"));
    EXPECT_TRUE(info->wordWrap());
    EXPECT_EQ(info->palette().color(QPalette::Window), vbColour(Colours::LightCyan));
    EXPECT_EQ(ok->text(), QStringLiteral("O&K"));
    EXPECT_FALSE(ok->autoDefault());
    EXPECT_FALSE(ok->isDefault());
    EXPECT_FALSE(choice->isSortingEnabled());
    struct Place {
        QWidget* widget;
        int left, top, width, height;
    };
    for (const Place& p : {Place{info, 120, 720, 2295, 1695}, Place{choice, 2520, 600, 2055, 1620},
                           Place{ok, 1560, 2760, 1335, 375}})
        EXPECT_EQ(p.widget->geometry(), QRect(twipsToPixels(p.left), twipsToPixels(p.top), twipsToPixels(p.width),
                                              twipsToPixels(p.height)))
            << p.widget->objectName().toStdString();
    EXPECT_EQ(tabStops(dialog), (Rows{"lstChoice", "cmdOK"}));
}

TEST(ChooseNameWindow, FillsItselfFromTheOwnersTagAndTheListingAndLeavesThePickInItsTag)
{
    DialogSetUp setUp({{"REPORT.NEW", ""}, {"REPORT.TXT", ""}, {"report.bak", ""}, {"REPORT2.TXT", ""},
                       {"Report.doc", ""}, {"OTHER.TXT", ""}});
    setUp.owner.setTag(QStringLiteral("REPORT"));
    DialogAnswerer answerer({DialogAnswerer::pick("REPORT.TXT")});
    setUp.dialog.showModal();

    EXPECT_FALSE(setUp.dialog.isVisible());
    EXPECT_EQ(setUp.dialog.tag(), QStringLiteral("REPORT.TXT"));
    EXPECT_EQ(answerer.offered, (std::vector<Rows>{{"REPORT", "report.bak", "Report.doc", "REPORT.NEW", "REPORT.TXT"}}));
    EXPECT_EQ(answerer.selected, (Rows{"REPORT"}));
    EXPECT_EQ(answerer.questions, (Rows{"REPORT does not exist, so do you wish to proceed?\n\nIf not select "
                                        "REPORT.new.\n\nOtherwise select the intended target."}));
    EXPECT_EQ(targetQuestion("REPORT"), "REPORT does not exist, so do you wish to proceed?\r\n\nIf not select "
                                        "REPORT.new.\r\n\nOtherwise select the intended target.");
}

TEST(ChooseNameWindow, IsRebuiltAtEveryShowingAndKeepsTheLastAnswerWhileHidden)
{
    DialogSetUp setUp({{"A.NEW", ""}, {"A.TXT", ""}, {"B.NEW", ""}});
    DialogAnswerer answerer({DialogAnswerer::pick("A.TXT"), DialogAnswerer::pick("B")});
    setUp.owner.setTag(QStringLiteral("A"));
    setUp.dialog.showModal();
    EXPECT_EQ(setUp.dialog.tag(), QStringLiteral("A.TXT"));
    setUp.owner.setTag(QStringLiteral("B"));
    EXPECT_EQ(setUp.dialog.tag(), QStringLiteral("A.TXT"));
    setUp.dialog.showModal();
    EXPECT_EQ(setUp.dialog.tag(), QStringLiteral("B"));
    EXPECT_EQ(answerer.offered, (std::vector<Rows>{{"A", "A.NEW", "A.TXT"}, {"B", "B.NEW"}}));
    EXPECT_EQ(answerer.selected, (Rows{"A", "B"}));
}

TEST(ChooseNameWindow, EnterDoesNothingAndADoubleClickConfirms)
{
    DialogSetUp setUp({{"A.NEW", ""}, {"A.TXT", ""}});
    setUp.owner.setTag(QStringLiteral("A"));
    RecordedMessages messages;
    DialogAnswerer answerer({[](ChooseNameWindow& dialog) {
        auto* list = child<QListWidget>(&dialog, "lstChoice");
        auto* ok = child<QPushButton>(&dialog, "cmdOK");
        for (QWidget* target : {static_cast<QWidget*>(list), static_cast<QWidget*>(ok)}) {
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Return);
            QTest::keyClick(target, Qt::Key_Enter);
        }
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.tag(), QString());
        // A double-click reaches a widget as the first click and then the second.
        const QPoint entry = list->visualItemRect(list->item(2)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, entry);
    }});
    setUp.dialog.showModal();
    EXPECT_FALSE(setUp.dialog.isVisible());
    EXPECT_EQ(setUp.dialog.tag(), QStringLiteral("A.TXT"));
    EXPECT_TRUE(messages.take().empty());
}

TEST(ChooseNameWindow, ConfirmingWithNothingSelectedAsksForAFile)
{
    DialogSetUp setUp(std::vector<FixtureFile>{{"A.NEW", ""}});
    setUp.owner.setTag(QStringLiteral("A"));
    RecordedMessages messages;
    DialogAnswerer answerer({[&](ChooseNameWindow& dialog) {
        auto* list = child<QListWidget>(&dialog, "lstChoice");
        list->clearSelection();
        child<QPushButton>(&dialog, "cmdOK")->click();
        EXPECT_EQ(messages.take(), (Rows{"You must choose a file"}));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(list->count(), 2);
        DialogAnswerer::pick("A.NEW")(dialog);
    }});
    setUp.dialog.showModal();
    EXPECT_EQ(setUp.dialog.tag(), QStringLiteral("A.NEW"));
    EXPECT_TRUE(messages.take().empty());
}

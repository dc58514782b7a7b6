#include "windows/common/FormControls.h"
#include "windows/common/Messages.h"
#include "core/common/SystemCalls.h"
#include "windows/mix/MixWindow.h"
#include "support/FaultySystemCalls.h"
#include "support/WindowSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace ombrix;
using namespace ombrix::test;

namespace {

using Lines = std::vector<std::string>;
using Files = std::map<std::string, std::string>;
// A beep is recorded as an entry of its own in front of the message, not as a character within it
// as in the core tests.
const std::string kBeep = Messages::kBeep;

class MixWindowTest : public ::testing::Test {
protected:
    // The controls are looked up by object name, and the assertion stops a test before its body if
    // one of them is not found, so the tests can use the pointers unchecked.
    void SetUp() override
    {
        window.show();
        donor = child<QLineEdit>(&window, "txtDonor");
        recip = child<QLineEdit>(&window, "txtRecip");
        list = child<QListWidget>(&window, "lstList");
        ok = child<QPushButton>(&window, "cmdOK");
        cancel = child<QPushButton>(&window, "cmdCancel");
        wait = child<QLabel>(&window, "lblWait");
        ASSERT_TRUE(donor && recip && list && ok && cancel && wait);
    }

    // "@" in a typed path or a message stands for the test's folder.
    std::string at(const std::string& text) const
    {
        std::string out;
        for (char c : text)
            out += c == '@' ? dir.path() : std::string(1, c);
        return out;
    }

    // Files not named here stay in the folder, so a test can change one input between two runs and
    // leave the other alone.
    void put(const Files& files)
    {
        for (const auto& [name, bytes] : files)
            writeFile(dir.file(name), bytes);
    }

    // Compared with a whole expected map, this catches a stray file or a missing one as well as
    // wrong contents. It reads every entry as a file, so it does not suit a folder that holds
    // another folder.
    Files filesOnDisk() const
    {
        Files files;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            files[entry.path().filename().string()] = readFile(entry.path().string());
        return files;
    }

    // The run is over when click() returns, so a test can check the results on the next line. A
    // disabled button ignores click(), which is why a second run after a completed one needs
    // Cancel first.
    void runWith(const std::string& donorText, const std::string& recipText)
    {
        donor->setText(QString::fromStdString(at(donorText)));
        recip->setText(QString::fromStdString(at(recipText)));
        ok->click();
    }

    std::vector<std::string> listRows() const
    {
        std::vector<std::string> rows;
        for (int i = 0; i < list->count(); ++i)
            rows.push_back(list->item(i)->text().toStdString());
        return rows;
    }

    // The state after a failed run or a Cancel: the window is hidden and ready for another run.
    // The launcher must have been shown exactly once, so a loop over several cases has to set that
    // counter back to 0.
    void expectBackAtLauncher()
    {
        EXPECT_EQ(navigator.shown, 1);
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(ok->isEnabled());
        EXPECT_TRUE(cancel->isEnabled());
        EXPECT_EQ(list->count(), 0);
        EXPECT_EQ(leftTwips(wait), 8100);
    }

    // The state after a completed run: the window stays up so that the list can be read, with OK
    // disabled and the wait label back at 8100, out of view.
    void expectFinished()
    {
        EXPECT_EQ(navigator.shown, 0);
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_TRUE(cancel->isEnabled());
        EXPECT_EQ(leftTwips(wait), 8100);
    }

    TempDir dir;
    RecordedMessages messages;
    LauncherStandIn navigator;
    // Unarmed, the calls are the real ones; a test arms the faults it needs.
    FaultySystemCalls calls;
    // Declared after navigator and calls because it is built from them. Members are created in the
    // order they are declared and destroyed in reverse, so the window goes before the objects it
    // uses.
    MixWindow window{navigator, {.calls = calls}};
    QLineEdit* donor = nullptr;
    QLineEdit* recip = nullptr;
    QListWidget* list = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QLabel* wait = nullptr;
};

// The usual pair: Abies alba is in both files and is the one name replaced, Picea abies is only in
// the donor and Larix decidua only in the recipient.
const std::string kDonor = crlfLines({"*SHOW: Extra", "# Abies alba/", "donor fir", "# Picea abies/", "spruce"});
const std::string kRecip = crlfLines({"*SHOW: Trees", "# Abies alba/", "old fir", "# Larix decidua/", "larch"});
const std::string kMerged =
    crlfLines({"*SHOW: Trees", "# Abies alba/", "donor fir", "# Larix decidua/", "larch", "# Picea abies/", "spruce"});

} // namespace

// The window's and its controls' places, captions, fonts and colours, the
// wait label's idle place too, are checked against the Mix table
// (tests/fidelity/MixTableTest.cpp), which alone holds those numbers; here
// what the table does not say.
TEST_F(MixWindowTest, ControlsAsDefined)
{
    // The rows must stay in the order in which the names were replaced. A sorted list would
    // rearrange them whenever the inputs are not in order themselves.
    EXPECT_FALSE(list->isSortingEnabled());
}

// The label is first put at 2160, where it stands during a run, so that activation has something
// to undo. Activation arrives through the event loop, hence the wait instead of a direct check.
TEST_F(MixWindowTest, ActivateMovesTheWaitLabelOutOfView)
{
    window.hide();
    moveLeftTwips(wait, 2160);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return leftTwips(wait) == 8100; }));
}

TEST_F(MixWindowTest, CompletedRunShowsResultsUntilCancel)
{
    put({{"EXTRA.ITM", kDonor}, {"TREES.ITM", kRecip}});
    // The blanks around both paths must be stripped; they do not show up in the output names of
    // the closing message.
    runWith(" @/EXTRA.ITM ", "@/TREES.ITM  ");
    EXPECT_EQ(messages.take(), Lines{at("Your output files are @/TREES.new and @/EXTRA.new")});
    EXPECT_EQ(filesOnDisk(), (Files{{"EXTRA.ITM", kDonor},
                                    {"TREES.ITM", kRecip},
                                    {"TREES.new", kMerged},
                                    {"EXTRA.new", crlfLines({"*SHOW: Extra"})}}));
    EXPECT_EQ(listRows(), Lines{"Abies alba"});
    expectFinished();

    // Cancel is what clears the results: the row goes, OK comes back and the launcher is shown,
    // all without a further message.
    cancel->click();
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(navigator.shown, 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(messages.take().empty());
}

// Looks at the window from inside the run. The donor's first Abies alba replaces the recipient's
// and is listed; its second has the same name and draws an order warning, and at that moment the
// callback notes the rows, the label's place and the two buttons.
TEST_F(MixWindowTest, ReplacedNamesAppearWhileTheRunGoesOn)
{
    put({{"EXTRA.ITM", crlfLines({"# Abies alba/", "# Abies alba/"})},
         {"TREES.ITM", crlfLines({"# Abies alba/", "# Larix decidua/"})}});
    // The starting values are the opposite of what is expected below, so the test fails if the
    // warning never comes.
    struct Seen {
        std::vector<std::string> rows;
        int waitLeft = 0;
        bool okEnabled = true;
        bool cancelEnabled = true;
    } seen;
    Messages::onRecordedMessage([&](const std::string& text) {
        // The closing message reaches this callback too, and it must not overwrite what was noted
        // at the warning.
        if (text.find(" out of order in ") == std::string::npos)
            return;
        seen = {listRows(), leftTwips(wait), ok->isEnabled(), cancel->isEnabled()};
    });
    runWith("@/EXTRA.ITM", "@/TREES.ITM");
    EXPECT_EQ(messages.take(), (Lines{kBeep, at("Abies alba out of order in @/EXTRA.ITM"),
                                      at("Your output files are @/TREES.new and @/EXTRA.new")}));
    EXPECT_EQ(seen.rows, Lines{"Abies alba"});
    EXPECT_EQ(seen.waitLeft, 2160);
    EXPECT_FALSE(seen.okEnabled);
    EXPECT_FALSE(seen.cancelEnabled);
    expectFinished();
}

TEST_F(MixWindowTest, FailuresReturnToTheLauncher)
{
    struct Case {
        const char* what;
        Files before;
        std::string donorText;
        std::string recipText;
        Lines record;
    };
    const Files inputs = {{"EXTRA.ITM", kDonor}, {"TREES.ITM", kRecip}};
    // Neither line starts with "#", so a file with only these two has no items, even though the
    // second one holds a name.
    const std::string heading = crlfLines({"*no items", "X Abies alba/"});
    // The order of the checks can be read from the cases. A missing donor is reported even when
    // the recipient path is blank, so the donor is dealt with first. Two inputs that differ only
    // in extension, TREES.ITM and TREES.OLD, would both write TREES.new and are refused. An item
    // line from which no key can be formed, such as "# ABIES/" or "#/", ends the run with error 5
    // even after items have been merged.
    const Case cases[] = {
        {"blank donor path", inputs, "   ", "@/TREES.ITM", {"Pathname required"}},
        {"blank recipient path", inputs, "@/EXTRA.ITM", " ", {"Pathname required"}},
        {"missing donor, recipient not looked at", inputs, "@/NONE.ITM", "", {kBeep, "I cannot find an input file"}},
        {"missing folder", inputs, "@/NODIR/EXTRA.ITM", "@/TREES.ITM", {kBeep, "I cannot find an input file"}},
        {"bad file name", inputs, "@/EXTRA.ITM", "@/TREES?.ITM", {kBeep, "I cannot find an input file"}},
        {"missing recipient", inputs, "@/EXTRA.ITM", "@/NONE.ITM", {kBeep, "I cannot find an input file"}},
        {"donor names a folder", inputs, "C:\\", "@/TREES.ITM", {kBeep, "Error number   75"}},
        {"recipient names a folder", inputs, "@/EXTRA.ITM", "@", {kBeep, "Error number   75"}},
        {"donor without item lines", {{"EXTRA.ITM", heading}, {"TREES.ITM", kRecip}}, "  @/EXTRA.ITM ",
         "@/TREES.ITM", {kBeep, "@/EXTRA.ITM is empty"}},
        {"empty donor", {{"EXTRA.ITM", ""}, {"TREES.ITM", kRecip}}, "@/EXTRA.ITM", "@/TREES.ITM",
         {kBeep, "@/EXTRA.ITM is empty"}},
        // An empty donor is told as such whatever failure follows, but for a
        // path that cannot be found or a file already open.
        {"empty donor, recipient at C:\\", {{"EXTRA.ITM", ""}}, "@/EXTRA.ITM", "C:\\",
         {kBeep, "@/EXTRA.ITM is empty"}},
        {"empty donor, recipient a folder", {{"EXTRA.ITM", ""}}, "@/EXTRA.ITM", "@", {kBeep, "@/EXTRA.ITM is empty"}},
        {"empty donor, recipient missing", {{"EXTRA.ITM", ""}}, "@/EXTRA.ITM", "@/NONE.ITM",
         {kBeep, "I cannot find an input file"}},
        {"empty donor, merged file is the donor", {{"TREES.new", ""}, {"TREES.ITM", kRecip}}, "@/TREES.new",
         "@/TREES.ITM", {kBeep, "Input or output file already open and cannot be accessed"}},
        // A donor with a heading only, not read to its end when the
        // recipient fails.
        {"donor without item lines, recipient a folder", {{"EXTRA.ITM", heading}}, "@/EXTRA.ITM", "@",
         {kBeep, "Error number   75"}},
        {"merged file is the donor", {{"TREES.new", kDonor}, {"TREES.ITM", kRecip}}, "@/TREES.new", "@/TREES.ITM",
         {kBeep, "Input or output file already open and cannot be accessed"}},
        {"both outputs under one name", {{"TREES.ITM", kDonor}, {"TREES.OLD", kRecip}}, "@/TREES.ITM",
         "@/TREES.OLD", {kBeep, "Input or output file already open and cannot be accessed"}},
        {"the same file twice", {{"TREES.ITM", kRecip}}, "@/TREES.ITM", "@\\TREES.ITM",
         {kBeep, "Input or output file already open and cannot be accessed"}},
        {"a key that cannot be formed",
         {{"EXTRA.ITM", crlfLines({"*D", "# Abies alba/", "new fir", "# ABIES/", "x"})}, {"TREES.ITM", kRecip}},
         "@/EXTRA.ITM", "@/TREES.ITM", {kBeep, "Error number   5"}},
        // Half-way through the merge: the outputs of an earlier run stay.
        {"an item line of two characters, earlier outputs",
         {{"EXTRA.ITM", crlfLines({"*D", "# Abies alba/", "new fir", "#/", "x"})}, {"TREES.ITM", kRecip},
          {"EXTRA.new", "an earlier remainder\r\n"}, {"TREES.new", "an earlier merge\r\n"}},
         "@/EXTRA.ITM", "@/TREES.ITM", {kBeep, "Error number   5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DriveFolder drive;
        // The cases share one fixture, so what the previous one left has to go: the folder is
        // emptied, the launcher's counter is reset, and the window, hidden by the last failure, is
        // shown again.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directory(dir.path());
        navigator.shown = 0;
        window.show();
        put(c.before);
        runWith(c.donorText, c.recipText);
        Lines record;
        for (const std::string& text : c.record)
            record.push_back(at(text));
        EXPECT_EQ(messages.take(), record);
        // Nothing is created, and nothing changes, at "C:\" neither.
        EXPECT_EQ(filesOnDisk(), c.before);
        EXPECT_EQ(filesIn(drive.path()), std::vector<std::string>{});
        expectBackAtLauncher();
    }
}

// A recipient without items is no failure: the beep is recorded, but the run completes. Its lines
// are all copied as a heading, and the donor's items follow in their own order.
TEST_F(MixWindowTest, RecipientWithoutItemLinesTakesTheDonorsItems)
{
    const std::string recipLines = crlfLines({"*SHOW: Trees", "X Abies alba/"});
    put({{"EXTRA.ITM", crlfLines({"*D", "# Abies alba/", "a", "# Picea abies/"})}, {"TREES.ITM", recipLines}});
    runWith("@/EXTRA.ITM", "@/TREES.ITM");
    EXPECT_EQ(messages.take(), (Lines{kBeep, at("Your output files are @/TREES.new and @/EXTRA.new")}));
    EXPECT_BYTES_EQ(recipLines + crlfLines({"# Abies alba/", "a", "# Picea abies/"}), readFile(dir.file("TREES.new")));
    EXPECT_BYTES_EQ(crlfLines({"*D"}), readFile(dir.file("EXTRA.new")));
    expectFinished();
}

// The merged file would normally be TREES.new, which here is the recipient itself. It is written
// as TREES.now instead, and the recipient keeps its bytes.
TEST_F(MixWindowTest, EarlierMergedFileAsRecipientWritesNow)
{
    put({{"EXTRA.ITM", kDonor}, {"TREES.new", kRecip}});
    runWith("@/EXTRA.ITM", "@/TREES.new");
    EXPECT_EQ(messages.take(), Lines{at("Your output files are @/TREES.now and @/EXTRA.new")});
    EXPECT_BYTES_EQ(kMerged, readFile(dir.file("TREES.now")));
    EXPECT_BYTES_EQ(kRecip, readFile(dir.file("TREES.new")));
}

TEST_F(MixWindowTest, NextRunAfterFailureStartsAfresh)
{
    put({{"EXTRA.ITM", crlfLines({"# Abies alba/", "# ABIES/"})}, {"TREES.ITM", kRecip}});
    runWith("@/EXTRA.ITM", "@/TREES.ITM");
    EXPECT_EQ(messages.take(), (Lines{kBeep, "Error number   5"}));
    expectBackAtLauncher();

    window.show();
    put({{"EXTRA.ITM", kDonor}});
    // The typed paths are still in their fields, so OK alone repeats the run on the corrected
    // donor. One row in the list and a complete merged file show that nothing of the failed run is
    // left over.
    ok->click();
    EXPECT_EQ(messages.take(), Lines{at("Your output files are @/TREES.new and @/EXTRA.new")});
    EXPECT_BYTES_EQ(kMerged, readFile(dir.file("TREES.new")));
    EXPECT_EQ(listRows(), Lines{"Abies alba"});
}

// Once an input has run out, a failed write is still a failure: it is
// neither taken for an empty donor nor for a recipient without items.
TEST_F(MixWindowTest, WriteFailureAfterAnInputRanOutIsReportedByNumber)
{
    struct Case {
        const char* what;
        Lines donor;
        Lines recip;
    };
    // With no name in common, the file with the smaller item runs out first: in the first case the
    // recipient's Abies alba is used up while the donor's Picea abies is still to be written.
    const Case cases[] = {
        {"recipient ran out first", {"# Picea abies/", "p"}, {"# Abies alba/", "a"}},
        {"donor ran out first", {"# Abies alba/", "a"}, {"# Picea abies/", "p"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        navigator.shown = 0;
        window.show();
        put({{"EXTRA.ITM", crlfLines(c.donor)}, {"TREES.ITM", crlfLines(c.recip)}});
        // A full disk: no write takes a byte.
        calls.failWritesAfter(0);
        runWith("@/EXTRA.ITM", "@/TREES.ITM");
        // The calls belong to the fixture and serve both cases, so the fault is taken away once
        // the run is over.
        calls.disarm();
        EXPECT_EQ(messages.take(), (Lines{kBeep, "Error number   61"}));
        expectBackAtLauncher();
    }
}

// A pair as users have it: two sorted files of 16,000 items each that share
// 4,000 names. The list holds every name replaced, in order; it is painted
// in batches, not once a name.
TEST_F(MixWindowTest, LargePairListsEveryReplacedNameAndWritesTheMerge)
{
    const std::string heading = "*SHOW: Pair\r\n";
    std::string donorBytes = heading, recipBytes = heading, merged = heading;
    Lines replaced;
    for (int i = 0; i < 28000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Abies n%05d", i);
        const std::string itemLine = std::string("# ") + name + "/\r\n";
        // Remainders 0 to 3 go to the recipient and 3 to 6 to the donor, so only 3 is in both. The
        // 28,000 numbers make 4,000 full groups of seven, which gives 4 x 4,000 = 16,000 items a
        // file and 4,000 shared. The numbers are padded to five digits, so the order of the names
        // is that of the numbers and no warning is due.
        const bool inRecip = i % 7 <= 3;
        const bool inDonor = i % 7 >= 3;
        if (inRecip)
            recipBytes += itemLine + "recipient text\r\n";
        if (inDonor)
            donorBytes += itemLine + "donor text\r\n";
        merged += itemLine + (inDonor ? "donor text\r\n" : "recipient text\r\n");
        if (inRecip && inDonor)
            replaced.push_back(name);
    }
    ASSERT_EQ(replaced.size(), 4000U);
    // A window that is not exposed gets no paint events, and the count below would then say
    // nothing about the run.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    put({{"donor.itm", donorBytes}, {"recip.itm", recipBytes}});
    int paints = 0;
    struct PaintCount : QObject {
        int& count;
        explicit PaintCount(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Only counts; returning false lets the event go on to the list, which is still
            // painted. The filter sits on the viewport because that is the widget on which the
            // rows are drawn.
            count += event->type() == QEvent::Paint;
            return false;
        }
    } paintCount(paints);
    list->viewport()->installEventFilter(&paintCount);

    runWith("@/donor.itm", "@/recip.itm");
    EXPECT_EQ(messages.take(), Lines{at("Your output files are @/recip.new and @/donor.new")});
    EXPECT_EQ(listRows(), replaced);
    EXPECT_BYTES_EQ(merged, readFile(dir.file("recip.new")));
    EXPECT_BYTES_EQ(heading, readFile(dir.file("donor.new")));
    EXPECT_GE(paints, 1);
    // Painting once a name would give about 4,000 paints. The lower bound of 1 makes sure that the
    // list was painted at all.
    EXPECT_LT(paints, 100);
    expectFinished();
}

// Through the window: the merged file's name has become a
// folder by the time it is to be put in place. The run fails with 75 and
// both earlier outputs are as they were, nothing else left beside them.
TEST_F(MixWindowTest, AFailedSecondRenameLeavesBothEarlierOutputs)
{
    put({{"EXTRA.ITM", kDonor}, {"TREES.ITM", kRecip}, {"EXTRA.new", "earlier remainder\r\n"},
         {"TREES.new", "earlier merged\r\n"}});
    // The swap happens just before the rename onto TREES.new. By then the new remainder may
    // already have taken the place of EXTRA.new, so the earlier one has to be brought back for the
    // check below to hold.
    calls.beforeRenameTo(dir.file("TREES.new"), [&] {
        std::filesystem::remove(dir.file("TREES.new"));
        std::filesystem::create_directory(dir.file("TREES.new"));
    });
    runWith("@/EXTRA.ITM", "@/TREES.ITM");
    EXPECT_EQ(messages.take(), (Lines{kBeep, "Error number   75"}));
    expectBackAtLauncher();
    EXPECT_BYTES_EQ("earlier remainder\r\n", readFile(dir.file("EXTRA.new")));
    // Only names are collected, since TREES.new is now a folder and cannot be read as a file. They
    // are sorted because a directory is listed in no fixed order.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (Lines{"EXTRA.ITM", "EXTRA.new", "TREES.ITM", "TREES.new"}));
}

TEST_F(MixWindowTest, OrderWarningsCanBeSilencedForTheRestOfARun)
{
    // A recipient kept in another order: three items out of order.
    const std::string recip = crlfLines({"*SHOW: R", "# Dd dd/", "d", "# Cc cc/", "c", "# Bb bb/", "b", "# Aa aa/", "a"});
    const std::string donor = crlfLines({"*SHOW: D", "# Zz zz/", "z"});
    const std::string warning = " out of order in @/REC.ITM";
    const std::string closing = "Your output files are @/REC.new and @/DON.new";
    struct Case {
        const char* name;
        // The answers to the check box in the order the warnings are shown; a box without an
        // answer stays unticked. After a true no further box appears, and no further beep either.
        std::vector<bool> ticked;
        Lines shown;
    };
    // The closing message counts the warnings held back, not all of them: of three, ticking at the
    // first leaves 2 and ticking at the second leaves 1. With nothing held back the extra line is
    // left out.
    const Case cases[] = {
        {"left unticked: every warning, as ever",
         {},
         {kBeep, at("Cc cc" + warning), kBeep, at("Bb bb" + warning), kBeep, at("Aa aa" + warning), at(closing)}},
        {"ticked at the first: one box, then the count",
         {true},
         {kBeep, at("Cc cc" + warning), at(closing + "\r\n2 more items out of order were not shown.")}},
        {"ticked at the second",
         {false, true},
         {kBeep, at("Cc cc" + warning), kBeep, at("Bb bb" + warning),
          at(closing + "\r\n1 more items out of order were not shown.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put({{"DON.ITM", donor}, {"REC.ITM", recip}});
        Messages::answerCheckBoxes(c.ticked);
        runWith("@/DON.ITM", "@/REC.ITM");
        EXPECT_EQ(messages.take(), c.shown);
        // Cancel enables OK again for the next case. It also hides the window, but click() works
        // on a hidden button all the same.
        cancel->click();
    }
    // The next run shows its warnings again.
    put({{"DON.ITM", donor}, {"REC.ITM", recip}});
    runWith("@/DON.ITM", "@/REC.ITM");
    // Three warnings with a beep each make six entries, and the closing message is the seventh.
    // Had the tick from the last case lasted beyond its run, there would be fewer.
    EXPECT_EQ(messages.take().size(), 7u);
}

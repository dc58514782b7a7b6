#include "FolderFixture.h"
#include "RecordingDisplay.h"
#include "movenew/FolderListing.h"
#include "movenew/MoveNewRun.h"
#include "support/FaultySystemCalls.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <deque>

using namespace ombrix;
using namespace ombrix::test;

namespace {

using Rows = std::vector<std::string>;

// What one run did: its outcome and its messages.
struct Result {
    bool installed = false;
    bool noNewFiles = false;
    bool failed = false;
    Rows messages;
};

Result runIn(const std::string& typedPath, FolderListing& files, RecordingDisplay& display)
{
    Result result;
    MoveNewRun run(files, display);
    const MoveNewRun::Outcome outcome = run.run(typedPath);
    result.installed = outcome == MoveNewRun::Outcome::Installed;
    result.noNewFiles = outcome == MoveNewRun::Outcome::NoNewFiles;
    result.failed = outcome == MoveNewRun::Outcome::Failed;
    result.messages = display.messages;
    return result;
}

struct InstallCase {
    const char* title;
    std::vector<FixtureFile> before;
    std::deque<std::string> answers;
    std::vector<FixtureFile> after;
    Rows newRows;
    Rows midRows;
    Rows oldRows;
    Rows asked;
    std::vector<Rows> offered;
};

void checkInstall(const InstallCase& c)
{
    SCOPED_TRACE(c.title);
    TempDir dir;
    buildFolder(dir.path(), c.before);
    FolderListing files;
    RecordingDisplay display(files, c.answers);
    const Result result = runIn(dir.path(), files, display);
    EXPECT_TRUE(result.installed);
    EXPECT_EQ(result.messages, Rows{});
    EXPECT_EQ(describeFolder(dir.path()), describe(c.after));
    EXPECT_EQ(display.newRows, c.newRows);
    EXPECT_EQ(display.midRows, c.midRows);
    EXPECT_EQ(display.oldRows, c.oldRows);
    EXPECT_EQ(display.asked, c.asked);
    EXPECT_EQ(display.offered, c.offered);
}

} // namespace

TEST(MoveNewRun, InstallsEveryNewFileOverItsFile)
{
    const InstallCase cases[] = {
        {"FILE.NEW, FILE and FILE.OLD",
         {{"FILE.NEW", "new"}, {"FILE", "current"}, {"FILE.OLD", "previous"}},
         {},
         {{"FILE", "new"}, {"FILE.old", "current"}},
         {"FILE.NEW"}, {"FILE"}, {"FILE.old"}, {}, {}},
        {"FILE.NEW and FILE without FILE.OLD",
         {{"FILE.NEW", "new"}, {"FILE", "current"}},
         {},
         {{"FILE", "new"}, {"FILE.old", "current"}},
         {"FILE.NEW"}, {"FILE"}, {"FILE.old"}, {}, {}},
        {"Data.NEW over DATA, its data.Old deleted",
         {{"Data.NEW", "new"}, {"DATA", "current"}, {"data.Old", "previous"}},
         {},
         {{"Data", "new"}, {"DATA.old", "current"}},
         {"Data.NEW"}, {"Data"}, {"DATA.old"}, {}, {}},
        {"a read-only FILE",
         {{"FILE.NEW", "new"}, {"FILE", "current", true}},
         {},
         {{"FILE", "new", true}, {"FILE.old", "current"}},
         {"FILE.NEW"}, {"FILE"}, {"FILE.old"}, {}, {}},
        {"a read-only FILE.NEW over a writable FILE",
         {{"FILE.NEW", "new", true}, {"FILE", "current"}},
         {},
         {{"FILE", "new", true}, {"FILE.old", "current"}},
         {"FILE.NEW"}, {"FILE"}, {"FILE.old"}, {}, {}},
        {"a read-only FILE.OLD deleted all the same",
         {{"FILE.NEW", "new"}, {"FILE", "current"}, {"FILE.OLD", "previous", true}},
         {},
         {{"FILE", "new"}, {"FILE.old", "current"}},
         {"FILE.NEW"}, {"FILE"}, {"FILE.old"}, {}, {}},
        {"several .new files in listing order",
         {{"b.new", "b2"}, {"B", "b1"}, {"A.NEW", "a2"}, {"a", "a1"}, {"c.NEW", "c2"}, {"C", "c1"},
          {"C.OLD", "c0"}, {"other.old", "kept"}},
         {},
         {{"A", "a2"}, {"a.old", "a1"}, {"b", "b2"}, {"B.old", "b1"}, {"c", "c2"}, {"C.old", "c1"},
          {"other.old", "kept"}},
         {"A.NEW", "b.new", "c.NEW"}, {"A", "b", "c"}, {"a.old", "B.old", "C.old"}, {}, {}},
        {"a hidden .new file is not listed",
         {{".secret.new", "s2"}, {".secret", "s1"}, {"X.NEW", "x2"}, {"X", "x1"}},
         {},
         {{".secret.new", "s2"}, {".secret", "s1"}, {"X", "x2"}, {"X.old", "x1"}},
         {"X.NEW"}, {"X"}, {"X.old"}, {}, {}},
    };
    for (const InstallCase& c : cases)
        checkInstall(c);
}

TEST(MoveNewRun, AsksForTheTargetWhenFileIsMissing)
{
    const InstallCase cases[] = {
        {"go ahead: FILE.NEW becomes FILE",
         {{"FILE.NEW", "new"}, {"FILE.OLD", "previous"}},
         {"FILE"},
         {{"FILE", "new"}},
         {"FILE.NEW"}, {"FILE"}, {"----"}, {"FILE"}, {{"FILE", "FILE.NEW"}}},
        {"FILE.NEW itself: left unchanged, its FILE.OLD gone all the same",
         {{"FILE.NEW", "new"}, {"FILE.OLD", "previous"}},
         {"FILE.NEW"},
         {{"FILE.NEW", "new"}},
         {"FILE.NEW"}, {"----"}, {"----"}, {"FILE"}, {{"FILE", "FILE.NEW"}}},
        {"another file as target",
         {{"REPORT.NEW", "new"}, {"REPORT.TXT", "text"}, {"REPORT.OLD", "previous"}},
         {"REPORT.TXT"},
         {{"REPORT.TXT", "new"}, {"REPORT.old", "text"}},
         {"REPORT.NEW"}, {"REPORT.TXT"}, {"REPORT.old"}, {"REPORT"}, {{"REPORT", "REPORT.NEW", "REPORT.TXT"}}},
        {"a read-only target",
         {{"REPORT.NEW", "new"}, {"REPORT.TXT", "text", true}},
         {"REPORT.TXT"},
         {{"REPORT.TXT", "new", true}, {"REPORT.old", "text"}},
         {"REPORT.NEW"}, {"REPORT.TXT"}, {"REPORT.old"}, {"REPORT"}, {{"REPORT", "REPORT.NEW", "REPORT.TXT"}}},
        {"go ahead with a read-only FILE.NEW",
         {{"FILE.NEW", "new", true}},
         {"FILE"},
         {{"FILE", "new", true}},
         {"FILE.NEW"}, {"FILE"}, {"----"}, {"FILE"}, {{"FILE", "FILE.NEW"}}},
        {"the entries for REPORT: equal stems only, in listing order, no deleted REPORT.OLD",
         {{"REPORT.NEW", "new"}, {"REPORT.TXT", "t"}, {"report.bak", "b"}, {"REPORT2.TXT", "2"},
          {"Report.doc", "d"}, {"REPORT.TXT.OLD", "o"}, {"REPORT.OLD", "previous"}},
         {"REPORT.NEW"},
         {{"REPORT.NEW", "new"}, {"REPORT.TXT", "t"}, {"report.bak", "b"}, {"REPORT2.TXT", "2"},
          {"Report.doc", "d"}, {"REPORT.TXT.OLD", "o"}},
         {"REPORT.NEW"}, {"----"}, {"----"}, {"REPORT"},
         {{"REPORT", "report.bak", "Report.doc", "REPORT.NEW", "REPORT.TXT", "REPORT.TXT.OLD"}}},
        {"FILE.TXT.NEW without FILE.TXT installs as FILE.TXT",
         {{"FILE.TXT.NEW", "new"}, {"FILE.TXT.OLD", "previous"}, {"FILE.doc", "d"}},
         {"FILE.TXT"},
         {{"FILE.TXT", "new"}, {"FILE.doc", "d"}},
         {"FILE.TXT.NEW"}, {"FILE.TXT"}, {"----"}, {"FILE.TXT"}, {{"FILE.TXT"}}},
        {"names offered as they stood in the snapshot",
         {{"Y.A.NEW", "ya2"}, {"Y.A", "ya1"}, {"Y.NEW", "y2"}},
         {"Y.NEW"},
         {{"Y.A", "ya2"}, {"Y.A.old", "ya1"}, {"Y.NEW", "y2"}},
         {"Y.A.NEW", "Y.NEW"}, {"Y.A", "----"}, {"Y.A.old", "----"}, {"Y"}, {{"Y", "Y.A", "Y.A.NEW", "Y.NEW"}}},
        {"one question for each .new file whose FILE is missing",
         {{"A.NEW", "a"}, {"B.NEW", "b"}},
         {"A", "B.NEW"},
         {{"A", "a"}, {"B.NEW", "b"}},
         {"A.NEW", "B.NEW"}, {"A", "----"}, {"----", "----"}, {"A", "B"}, {{"A", "A.NEW"}, {"B", "B.NEW"}}},
    };
    for (const InstallCase& c : cases)
        checkInstall(c);
}

TEST(MoveNewRun, TellsTheDisplayInTheOrderOfTheSteps)
{
    TempDir dir;
    buildFolder(dir.path(), {{"A.NEW", "new"}, {"A", "current"}, {"A.OLD", "previous"}, {"Z.old", "z"}});
    FolderListing files;
    RecordingDisplay display(files);
    MoveNewRun run(files, display);
    EXPECT_EQ(run.run(dir.path() + "/"), MoveNewRun::Outcome::Installed);
    EXPECT_EQ(display.log, (Rows{"old + A.OLD", "old + Z.old", "installing", "new + A.NEW", "old cleared",
                                 "old + A.old", "mid + A"}));
    EXPECT_EQ(run.oldCount(), 2);
    EXPECT_EQ(run.newCount(), 1);
    EXPECT_EQ(run.snapshotCount(), 3);
    // The snapshot is what the listing holds afterwards.
    EXPECT_EQ(files.names(), (Rows{"A", "A.NEW", "Z.old"}));
}

TEST(MoveNewRun, TheFolderPathEndsInASeparator)
{
    EXPECT_EQ(MoveNewRun::folderPathFor("C:\\data"), "C:\\data\\");
    EXPECT_EQ(MoveNewRun::folderPathFor("C:\\data\\"), "C:\\data\\");
    EXPECT_EQ(MoveNewRun::folderPathFor("/home/data/"), "/home/data/");
    EXPECT_EQ(MoveNewRun::folderPathFor(" "), " \\");
}

TEST(MoveNewRun, AFolderWithoutNewFilesChangesNothing)
{
    TempDir dir;
    const std::vector<FixtureFile> files{{"FILE.OLD", "previous"}, {"FILE", "current"}, {"a.old", "a"}};
    buildFolder(dir.path(), files);
    FolderListing listing;
    RecordingDisplay display(listing);
    const Result result = runIn(dir.path(), listing, display);
    EXPECT_TRUE(result.noNewFiles);
    EXPECT_EQ(result.messages, Rows{"There are no *.New files"});
    EXPECT_EQ(display.oldRows, (Rows{"a.old", "FILE.OLD"}));
    EXPECT_TRUE(display.newRows.empty());
    EXPECT_EQ(describeFolder(dir.path()), describe(files));
}

TEST(MoveNewRun, AMissingFolderFailsWithPathNotFound)
{
    TempDir dir;
    FolderListing files;
    RecordingDisplay display(files);
    const Result result = runIn(dir.file("missing"), files, display);
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.messages, Rows{"I cannot find the path"});
    EXPECT_TRUE(display.log.empty());
}

TEST(MoveNewRun, AFailureStopsTheRunAndUndoesNothing)
{
    struct FailureCase {
        const char* title;
        std::vector<FixtureFile> before;
        const char* vanishing;
        bool writesDenied;
        std::deque<std::string> answers;
        const char* message;
        std::vector<FixtureFile> after;
        Rows midRows;
        Rows oldRows;
    };
    const FailureCase cases[] = {
        {"B.NEW vanishes: A installed, B saved, C untouched but for its C.OLD",
         {{"A.NEW", "a2"}, {"A", "a1"}, {"A.OLD", "a0"}, {"B.NEW", "b2"}, {"B", "b1"}, {"B.OLD", "b0"},
          {"C.NEW", "c2"}, {"C", "c1"}, {"C.OLD", "c0"}},
         "B.NEW", false, {}, "Error number 53",
         {{"A", "a2"}, {"A.old", "a1"}, {"B.old", "b1"}, {"C.NEW", "c2"}, {"C", "c1"}},
         {"A"}, {"A.old", "B.old"}},
        {"FILE.old exists as a folder: both files intact",
         {{"FILE.NEW", "new"}, {"FILE", "current"}, {"FILE.old/", ""}},
         "", false, {}, "Error number 75",
         {{"FILE.NEW", "new"}, {"FILE", "current"}, {"FILE.old/", ""}},
         {}, {}},
        {"the chosen target vanished after the listing",
         {{"REPORT.NEW", "new"}, {"REPORT.TXT", "text"}},
         "REPORT.TXT", false, {"REPORT.TXT"}, "Error number 53",
         {{"REPORT.NEW", "new"}},
         {}, {}},
        {"the installed name exists: FILE.NEW stays",
         {{"Data.NEW", "new"}, {"DATA", "upper"}, {"Data", "mixed"}},
         "", false, {}, "Error number 75",
         {{"Data.NEW", "new"}, {"DATA.old", "upper"}, {"Data", "mixed"}},
         {}, {"DATA.old"}},
        {"the folder may not be written: the .old names stay in the third list",
         {{"FILE.NEW", "new"}, {"FILE", "current"}, {"FILE.OLD", "previous"}},
         "", true, {}, "Error number 75",
         {{"FILE.NEW", "new"}, {"FILE", "current"}, {"FILE.OLD", "previous"}},
         {}, {"FILE.OLD"}},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.title);
        TempDir dir;
        buildFolder(dir.path(), c.before);
        FaultySystemCalls faults;
        if (*c.vanishing)
            faults.vanishBeforeRename(dir.file(c.vanishing));
        if (c.writesDenied)
            faults.denyWritesIn(dir.path());
        FolderListing files;
        RecordingDisplay display(files, c.answers);
        const Result result = runIn(dir.path(), files, display);
        EXPECT_TRUE(result.failed);
        EXPECT_EQ(result.messages, Rows{c.message});
        EXPECT_EQ(describeFolder(dir.path()), describe(c.after));
        EXPECT_EQ(display.midRows, c.midRows);
        EXPECT_EQ(display.oldRows, c.oldRows);
    }
}

#include "FolderFixture.h"
#include "InstallCases.h"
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
    for (const InstallCase& c : installCases())
        checkInstall(c);
}

TEST(MoveNewRun, AsksForTheTargetWhenFileIsMissing)
{
    for (const InstallCase& c : questionCases())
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

/*
 * Runs whole installs over real temporary folders and compares the folder, the rows shown and the
 * questions asked with what each case expects. A run lists the .old and .new files, deletes the
 * .old files that are to be replaced, then for each .new file saves its target as .old and puts
 * the new file in its place. Where no target is found, it asks through the display, which takes
 * its answers from the case. The listing, the run and the display share one FolderListing, and
 * faults are brought in through the SystemCalls under it.
 */
#include "support/FolderFixture.h"
#include "support/InstallCases.h"
#include "RecordingDisplay.h"
#include "core/common/RunContext.h"
#include "core/movenew/FolderListing.h"
#include "core/movenew/MoveNewRun.h"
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
    // At most one of the three flags is set, as they come from a single outcome.
    bool installed = false;
    bool noNewFiles = false;
    bool failed = false;
    Rows messages;
};

Result runIn(const std::string& typedPath, FolderListing& files, RecordingDisplay& display)
{
    Result result;
    // The run uses the same calls as the listing, so a fault set up by a test reaches both the
    // reading of the folder and the changes made to it.
    RunContext context(RunMachine{.calls = files.systemCalls()});
    MoveNewRun run(context, files, display);
    const MoveNewRun::Ending outcome = run.run(typedPath);
    result.installed = outcome == MoveNewRun::Ending::Installed;
    result.noNewFiles = outcome == MoveNewRun::Ending::NoNewFiles;
    result.failed = outcome == MoveNewRun::Ending::Failed;
    result.messages = display.messages;
    return result;
}

// Plays one case from start to end in a folder of its own. The calls default to the real ones; a
// test that wants faults passes its own.
void checkInstall(const InstallCase& c, SystemCalls& calls = SystemCalls::real())
{
    SCOPED_TRACE(c.title);
    TempDir dir;
    buildFolder(dir.path(), c.before);
    FolderListing files(calls);
    RecordingDisplay display(files, c.answers);
    const Result result = runIn(dir.path(), files, display);
    EXPECT_TRUE(result.installed);
    // A successful run is silent, whatever it had to ask.
    EXPECT_EQ(result.messages, Rows{});
    EXPECT_EQ(describeFolder(dir.path()), describe(c.after));
    // The three lists run in parallel: row n holds a new file, the name it was installed as and
    // its backup. "----" fills a place that has no file, which keeps the rows aligned.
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

// Some FUSE file systems have neither hard links nor renames that refuse an
// existing target: FILE.old is then a flushed copy of FILE, and every
// install comes out the same, with no temporary file left.
TEST(MoveNewRun, InstallsTheSameWithoutLinksOrNoReplaceRenames)
{
    // One object serves every case below, so the count at the end covers all the runs together.
    FaultySystemCalls faults;
    faults.refuseLinks();
    faults.refuseNoReplaceRenames();
    for (const auto* cases : {&installCases(), &questionCases()}) {
        for (const InstallCase& c : *cases)
            checkInstall(c, faults);
    }
    // Each copy opens files that a hard link would not need; every one must be closed again.
    EXPECT_EQ(faults.openFiles(), 0);
}

// The file system tells case apart: names that differ only in case are
// different files.
TEST(MoveNewRun, NamesThatDifferOnlyInCase)
{
    // An exact spelling wins over a match that ignores case, and among several inexact matches the
    // first in listing order is taken: for file.new, FILE comes before File. The backup is then
    // named after the target, FILE.old, while the installed file gets the spelling of the new one,
    // file. In the first case the second question still offers DATA.NEW, already installed by
    // then, because the choices come from the listing made before the installs.
    const InstallCase cases[] = {
        {"data.new and DATA.NEW without FILE: both installed, data.old kept and named with data.new",
         {{"data.new", "lower"}, {"DATA.NEW", "upper"}, {"data.old", "previous"}},
         {"DATA", "data"},
         {{"DATA", "upper"}, {"data", "lower"}, {"data.old", "previous"}},
         {"DATA.NEW", "data.new"}, {"DATA", "data"}, {"----", "data.old"}, {"DATA", "data"},
         {{"DATA", "DATA.NEW", "data.new", "data.old"}, {"data", "DATA.NEW", "data.new", "data.old"}}},
        {"data.new and DATA.NEW over data: data is data.new's, DATA.NEW asks and keeps DATA.OLD",
         {{"data.new", "lower"}, {"DATA.NEW", "upper"}, {"data", "current"}, {"DATA.OLD", "previous"}},
         {"DATA"},
         {{"DATA", "upper"}, {"DATA.OLD", "previous"}, {"data", "lower"}, {"data.old", "current"}},
         {"DATA.NEW", "data.new"}, {"DATA", "data"}, {"DATA.OLD", "data.old"}, {"DATA"},
         {{"DATA", "data", "DATA.NEW", "data.new", "DATA.OLD"}}},
        {"Report.txt.old is the backup of Report.txt, not of report.txt",
         {{"Report.txt", "upper"}, {"Report.txt.old", "upper before"}, {"report.txt", "lower"},
          {"report.txt.new", "lower next"}},
         {},
         {{"Report.txt", "upper"}, {"Report.txt.old", "upper before"}, {"report.txt", "lower next"},
          {"report.txt.old", "lower"}},
         {"report.txt.new"}, {"report.txt"}, {"report.txt.old"}, {}, {}},
        {"report.txt.old of the same spelling is deleted, Report.txt.old kept",
         {{"Report.txt", "upper"}, {"Report.txt.old", "upper before"}, {"report.txt", "lower"},
          {"report.txt.new", "lower next"}, {"report.txt.old", "lower before"}},
         {},
         {{"Report.txt", "upper"}, {"Report.txt.old", "upper before"}, {"report.txt", "lower next"},
          {"report.txt.old", "lower"}},
         {"report.txt.new"}, {"report.txt"}, {"report.txt.old"}, {}, {}},
        {"without an exact spelling any case matches: REPORT.TXT.OLD goes for report.txt.new",
         {{"report.txt", "lower"}, {"report.txt.new", "lower next"}, {"REPORT.TXT.OLD", "before"}},
         {},
         {{"report.txt", "lower next"}, {"report.txt.old", "lower"}},
         {"report.txt.new"}, {"report.txt"}, {"report.txt.old"}, {}, {}},
        // a.NEW, folded, would be A.new.new's FILE: once installed it is not
        // there to be replaced, and A.new.new asks (kept as it is here).
        {"a.NEW over a, then A.new.new",
         {{"a", "a1"}, {"a.NEW", "a2"}, {"A.new.new", "n"}},
         {"A.new"},
         {{"A.new.new", "n"}, {"a", "a2"}, {"a.old", "a1"}},
         {"a.NEW", "A.new.new"}, {"a", "----"}, {"a.old", "----"}, {"A.new"}, {{"A.new", "A.new.new"}}},
        {"data.new and DATA.NEW over data and DATA: each over its own spelling",
         {{"data.new", "lower2"}, {"DATA.NEW", "upper2"}, {"data", "lower1"}, {"DATA", "upper1"}},
         {},
         {{"DATA", "upper2"}, {"DATA.old", "upper1"}, {"data", "lower2"}, {"data.old", "lower1"}},
         {"DATA.NEW", "data.new"}, {"DATA", "data"}, {"DATA.old", "data.old"}, {}, {}},
        {"FILE and file with file.new: file is the target",
         {{"file.new", "new"}, {"FILE", "upper"}, {"file", "lower"}},
         {},
         {{"FILE", "upper"}, {"file", "new"}, {"file.old", "lower"}},
         {"file.new"}, {"file"}, {"file.old"}, {}, {}},
        {"FILE and File with file.new: the first in listing order is the target",
         {{"file.new", "new"}, {"FILE", "upper"}, {"File", "mixed"}},
         {},
         {{"FILE.old", "upper"}, {"File", "mixed"}, {"file", "new"}},
         {"file.new"}, {"file"}, {"FILE.old"}, {}, {}},
    };
    for (const InstallCase& c : cases)
        checkInstall(c);
}

TEST(MoveNewRun, ANameThatIsNotUtf8IsKeptAsItsBytes)
{
    // The byte 0xE9 with nothing after it is not valid UTF-8, so a name that passed through a
    // UTF-8 conversion on the way would not come back the same.
    const std::string cafe = "Caf\xE9";
    // In the second case the target is not the base name: the new content goes to the picked file,
    // but the backup is called Caf.old, after the stem. In the third there is no file to save,
    // hence the dashes.
    const InstallCase cases[] = {
        {"installed over its FILE",
         {{cafe + ".new", "new"}, {cafe, "current"}, {cafe + ".OLD", "previous"}},
         {},
         {{cafe, "new"}, {cafe + ".old", "current"}},
         {cafe + ".new"}, {cafe}, {cafe + ".old"}, {}, {}},
        {"picked as the target",
         {{"Caf.new", "new"}, {"Caf.\xE9t\xE9", "summer"}},
         {"Caf.\xE9t\xE9"},
         {{"Caf.\xE9t\xE9", "new"}, {"Caf.old", "summer"}},
         {"Caf.new"}, {"Caf.\xE9t\xE9"}, {"Caf.old"}, {"Caf"}, {{"Caf", "Caf.new", "Caf.\xE9t\xE9"}}},
        {"installed as its base name",
         {{cafe + ".new", "new"}},
         {cafe},
         {{cafe, "new"}},
         {cafe + ".new"}, {cafe}, {"----"}, {cafe}, {{cafe, cafe + ".new"}}},
    };
    for (const InstallCase& c : cases)
        checkInstall(c);
}

TEST(MoveNewRun, TellsTheDisplayInTheOrderOfTheSteps)
{
    TempDir dir;
    // Z.old has no new file beside it. It is listed with the others but must survive the run.
    buildFolder(dir.path(), {{"A.NEW", "new"}, {"A", "current"}, {"A.OLD", "previous"}, {"Z.old", "z"}});
    FolderListing files(SystemCalls::real());
    RecordingDisplay display(files);
    RunContext context;
    MoveNewRun run(context, files, display);
    EXPECT_EQ(run.run(dir.path() + "/"), MoveNewRun::Ending::Installed);
    // The .old names are shown as found, before the installs begin. The list is then cleared and
    // filled again with the backups really made, so A.OLD leaves it and A.old enters, followed by
    // the name installed.
    EXPECT_EQ(display.log, (Rows{"old + A.OLD", "old + Z.old", "installing", "new + A.NEW", "old cleared",
                                 "old + A.old", "mid + A"}));
    // Both .old files count, including Z.old, which the run does not touch.
    EXPECT_EQ(run.oldCount(), 2);
    EXPECT_EQ(run.newCount(), 1);
    // The folder starts with four files; the snapshot is taken after A.OLD is deleted and before
    // A.NEW is renamed. That leaves A, A.NEW and Z.old, so the listing still names A.NEW when the
    // run is over.
    EXPECT_EQ(run.snapshotCount(), 3);
    // The snapshot is what the listing holds afterwards.
    EXPECT_EQ(files.names(), (Rows{"A", "A.NEW", "Z.old"}));
}

TEST(MoveNewRun, TheFolderPathEndsInASeparator)
{
    // A backslash is added only where neither separator ends the path. A slash at the end is kept
    // as it is, and a single blank is treated like any other text.
    EXPECT_EQ(MoveNewRun::folderPathFor("C:\\data"), "C:\\data\\");
    EXPECT_EQ(MoveNewRun::folderPathFor("C:\\data\\"), "C:\\data\\");
    EXPECT_EQ(MoveNewRun::folderPathFor("/home/data/"), "/home/data/");
    EXPECT_EQ(MoveNewRun::folderPathFor(" "), " \\");
}

TEST(MoveNewRun, AFolderWithoutNewFilesChangesNothing)
{
    TempDir dir;
    // The .old files have no new file to make room for, so they must all still be there after the
    // run.
    const std::vector<FixtureFile> files{{"FILE.OLD", "previous"}, {"FILE", "current"}, {"a.old", "a"}};
    buildFolder(dir.path(), files);
    FolderListing listing(SystemCalls::real());
    RecordingDisplay display(listing);
    const Result result = runIn(dir.path(), listing, display);
    EXPECT_TRUE(result.noNewFiles);
    EXPECT_EQ(result.messages, Rows{"There are no *.New files"});
    // The .old list is filled even though the run stops, and a.old precedes FILE.OLD because case
    // is ignored.
    EXPECT_EQ(display.oldRows, (Rows{"a.old", "FILE.OLD"}));
    EXPECT_TRUE(display.newRows.empty());
    EXPECT_EQ(describeFolder(dir.path()), describe(files));
}

TEST(MoveNewRun, AMissingFolderFailsWithPathNotFound)
{
    TempDir dir;
    FolderListing files(SystemCalls::real());
    RecordingDisplay display(files);
    const Result result = runIn(dir.file("missing"), files, display);
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.messages, Rows{"I cannot find the path"});
    // The path fails before anything is listed, so the display is told nothing but the message.
    EXPECT_TRUE(display.log.empty());
}

TEST(MoveNewRun, AFailureStopsTheRunAndUndoesNothing)
{
    struct FailureCase {
        const char* title;
        std::vector<FixtureFile> before;
        // Name of a file removed just before it would be renamed; an empty string means that none
        // is.
        const char* vanishing;
        // Makes changes in the folder fail while it can still be read.
        bool writesDenied;
        std::deque<std::string> answers;
        const char* message;
        std::vector<FixtureFile> after;
        Rows midRows;
        Rows oldRows;
    };
    // What was done before the failure stays done. In the first case A is complete, B was already
    // saved, so B and B.old both hold b1, and C.OLD is gone although C was never reached, because
    // the .old files are deleted before the first install. In the last case the deletion itself
    // fails, so the list of .old names has not been cleared yet.
    const FailureCase cases[] = {
        {"B.NEW vanishes: A installed, B saved and still there, C untouched but for its C.OLD",
         {{"A.NEW", "a2"}, {"A", "a1"}, {"A.OLD", "a0"}, {"B.NEW", "b2"}, {"B", "b1"}, {"B.OLD", "b0"},
          {"C.NEW", "c2"}, {"C", "c1"}, {"C.OLD", "c0"}},
         "B.NEW", false, {}, "Error number 53",
         {{"A", "a2"}, {"A.old", "a1"}, {"B", "b1"}, {"B.old", "b1"}, {"C.NEW", "c2"}, {"C", "c1"}},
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
        {"the installed name exists: data.new stays where data.NEW was installed before it",
         {{"data.NEW", "upper"}, {"data.new", "lower"}, {"data", "current"}},
         "", false, {"data"}, "Error number 75",
         {{"data.new", "lower"}, {"data", "upper"}, {"data.old", "current"}},
         {"data"}, {"data.old", "----"}},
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
        // Tests the first character, which is the terminating zero for an empty string.
        if (*c.vanishing)
            faults.vanishBeforeRename(dir.file(c.vanishing));
        if (c.writesDenied)
            faults.denyWritesIn(dir.path());
        FolderListing files(faults);
        RecordingDisplay display(files, c.answers);
        const Result result = runIn(dir.path(), files, display);
        EXPECT_TRUE(result.failed);
        EXPECT_EQ(result.messages, Rows{c.message});
        // The whole folder is compared, so a leftover temporary file would be noticed as well as a
        // lost one.
        EXPECT_EQ(describeFolder(dir.path()), describe(c.after));
        // Only completed installs have a row here, while a backup made just before the failure
        // already shows in the list checked next.
        EXPECT_EQ(display.midRows, c.midRows);
        EXPECT_EQ(display.oldRows, c.oldRows);
    }
}

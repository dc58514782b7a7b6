#include "support/FolderFixture.h"
#include "RecordingDisplay.h"
#include "core/common/RunContext.h"
#include "core/movenew/FolderListing.h"
#include "core/movenew/MoveNewRun.h"
#include "support/FaultySystemCalls.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace ombrix;
using namespace ombrix::test;

namespace {

using Rows = std::vector<std::string>;

MoveNewRun::Ending runIn(const std::string& folder, RecordingDisplay& display, FolderListing& files)
{
    RunContext context(RunMachine{.calls = files.systemCalls()});
    return MoveNewRun(context, files, display).run(folder);
}

} // namespace

// FILE holds its old or its new content under its own name at every instant:
// FILE.old is a second name of FILE before FILE.NEW takes FILE's place.
TEST(InstallSafety, FileExistsWholeAtEveryInstant)
{
    TempDir dir;
    buildFolder(dir.path(), {{"FILE.NEW", "new"}, {"FILE", "current"}, {"FILE.OLD", "previous"}});
    FaultySystemCalls faults;
    bool checked = false;
    faults.beforeRenameTo(dir.file("FILE"), [&] {
        EXPECT_EQ(readFile(dir.file("FILE")), "current");
        EXPECT_EQ(readFile(dir.file("FILE.old")), "current");
        checked = true;
    });
    FolderListing files(faults);
    RecordingDisplay display(files);
    EXPECT_EQ(runIn(dir.path(), display, files), MoveNewRun::Ending::Installed);
    EXPECT_TRUE(checked);
    EXPECT_EQ(describeFolder(dir.path()), describe({{"FILE", "new"}, {"FILE.old", "current"}}));
}

// A run that cannot go through fails before it deletes or renames anything,
// and leaves every permission as it was.
TEST(InstallSafety, EveryCheckComesBeforeTheFirstChange)
{
    struct Case {
        const char* title;
        std::vector<FixtureFile> before;
        const char* message;
    };
    const Case cases[] = {
        {"r.itm.old is a folder",
         {{"a.itm.new", "a2"}, {"a.itm", "a1"}, {"a.itm.old", "a0"}, {"r.itm.new", "r2"}, {"r.itm", "r1", true},
          {"r.itm.old/", ""}},
         "Error number 75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TempDir dir;
        buildFolder(dir.path(), c.before);
        FolderListing files(SystemCalls::real());
        RecordingDisplay display(files);
        EXPECT_EQ(runIn(dir.path(), display, files), MoveNewRun::Ending::Failed);
        EXPECT_EQ(display.messages, Rows{c.message});
        EXPECT_EQ(describeFolder(dir.path()), describe(c.before));
        EXPECT_EQ(modeOf(dir.file("r.itm")), 0444u);
    }
}

// More names than a count holds: the run fails with the overflow before the
// first .old file is deleted, however often it is started.
TEST(InstallSafety, ACountThatOverflowsFailsBeforeAnyChange)
{
    TempDir dir;
    for (int i = 0; i < 11000; ++i) {
        const std::string name = dir.file("f" + std::to_string(i));
        for (const char* ending : {"", ".new", ".old"})
            writeFile(name + ending, ending);
    }
    for (int run = 0; run < 2; ++run) {
        FolderListing files(SystemCalls::real());
        RecordingDisplay display(files);
        EXPECT_EQ(runIn(dir.path(), display, files), MoveNewRun::Ending::Failed);
        EXPECT_EQ(display.messages, Rows{"Error number 6"});
    }
    for (int i = 0; i < 11000; i += 1000) {
        SCOPED_TRACE(i);
        const std::string name = dir.file("f" + std::to_string(i));
        EXPECT_EQ(readFile(name), "");
        EXPECT_EQ(readFile(name + ".new"), ".new");
        EXPECT_EQ(readFile(name + ".old"), ".old");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 33000);
}

// A step that fails after FILE.NEW was made read-only for a read-only FILE
// gives FILE.NEW its permissions back; FILE is as it was.
TEST(InstallSafety, AFailedStepLeavesPermissionsAsTheyWere)
{
    TempDir dir;
    buildFolder(dir.path(), {{"FILE.NEW", "new"}, {"FILE", "current", true}});
    ::chmod(dir.file("FILE.NEW").c_str(), 0640);
    FaultySystemCalls faults;
    // Something else puts a folder where FILE was, so the new file cannot
    // take its place.
    faults.beforeRenameTo(dir.file("FILE"), [&] {
        ::chmod(dir.file("FILE").c_str(), 0644);
        std::filesystem::remove(dir.file("FILE"));
        std::filesystem::create_directory(dir.file("FILE"));
    });
    FolderListing files(faults);
    RecordingDisplay display(files);
    EXPECT_EQ(runIn(dir.path(), display, files), MoveNewRun::Ending::Failed);
    EXPECT_EQ(display.messages, Rows{"Error number 75"});
    EXPECT_EQ(modeOf(dir.file("FILE.NEW")), 0640u);
    EXPECT_EQ(readFile(dir.file("FILE.old")), "current");
}

// Where the data of a saved copy cannot be flushed, the copy is not named
// FILE.old and leaves nothing behind.
TEST(InstallSafety, ACopyThatCannotBeFlushedIsNotSaved)
{
    TempDir dir;
    buildFolder(dir.path(), {{"FILE.NEW", "new"}, {"FILE", "current"}});
    FaultySystemCalls faults;
    faults.refuseLinks();
    faults.failSyncs(EIO);
    FolderListing files(faults);
    RecordingDisplay display(files);
    EXPECT_EQ(runIn(dir.path(), display, files), MoveNewRun::Ending::Failed);
    EXPECT_EQ(display.messages, Rows{"Error number 57"});
    EXPECT_EQ(describeFolder(dir.path()), describe({{"FILE.NEW", "new"}, {"FILE", "current"}}));
    EXPECT_EQ(faults.openFiles(), 0);
}

// The renames of a run are handed to the disk with their folder; so is what a
// failed run did before it stopped.
TEST(InstallSafety, TheFolderIsSyncedAfterTheInstalls)
{
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failed" : "installed");
        TempDir dir;
        buildFolder(dir.path(), {{"A.NEW", "a2"}, {"A", "a1"}, {"B.NEW", "b2"}, {"B", "b1"}});
        FaultySystemCalls faults;
        if (fails)
            faults.vanishBeforeRename(dir.file("B.NEW"));
        FolderListing files(faults);
        RecordingDisplay display(files);
        runIn(dir.path() + "/", display, files);
        EXPECT_EQ(faults.foldersSynced(), Rows{dir.path() + "/"});
        EXPECT_EQ(readFile(dir.file("A")), "a2");
    }
}

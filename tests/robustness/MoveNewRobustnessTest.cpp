#include <gtest/gtest.h>

#include "support/ToolRuns.h"
#include "support/DialogAnswerer.h"
#include "windows/movenew/MoveNewWindow.h"
#include "support/FaultySystemCalls.h"
#include "support/InputsUnchanged.h"
#include "support/TestSupport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace ombrix::test {
namespace {

using Rows = std::vector<std::string>;

// Collects the direct entries of the folder as full paths, in no fixed order and without entering
// subfolders. Links, FIFOs and folders are included.
std::vector<std::string> everything(const std::string& folder)
{
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        paths.push_back(entry.path().string());
    return paths;
}

// A file that is not a regular one is never listed, so it is neither
// installed nor touched, however it is named.
TEST(MoveNewRobustness, OnlyRegularFilesAreInstalled)
{
    TempDir dir;
    ToolRuns runs;
    writeFile(dir.file("FILE"), "current");
    writeFile(dir.file("FILE.old"), "previous");
    ASSERT_EQ(::mkfifo(dir.file("FILE.new").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/null", dir.file("NULL.new"));
    std::filesystem::create_directory(dir.file("DIR.new"));
    writeFile(dir.file("DATA"), "data");
    // The target is a regular file and only the entry is a link, yet nothing may be found below:
    // the entry counts, not what it points to.
    std::filesystem::create_symlink(dir.file("DATA"), dir.file("DATA.new"));
    InputsUnchanged unchanged(everything(dir.path()));
    EXPECT_EQ(runs.moveNew(dir.path()), Rows{"There are no *.New files"});
    EXPECT_TRUE(unchanged.unchanged());
}

struct PathCase {
    const char* what;
    std::string typed;
    Rows messages;
};

TEST(MoveNewRobustness, FolderPathsThatNameNoFolder)
{
    TempDir dir;
    ToolRuns runs;
    writeFile(dir.file("FILE.NEW"), "new");
    writeFile(dir.file("FILE"), "current");
    std::string tooLong = dir.path();
    // Each part adds 201 characters and stays below the 255 that Linux allows a name, so only the
    // total length, past 4096, can be the reason for the refusal.
    while (tooLong.size() <= 4096)
        tooLong += "/" + std::string(200, 'p');
    const std::vector<PathCase> cases = {
        {"a file", dir.file("FILE"), {"I cannot find the path"}},
        {"a name too long", dir.file(std::string(256, 'n')), {"Error number 52"}},
        {"a path too long", tooLong, {"Error number 52"}},
        {"question mark", dir.path() + "/?", {"Error number 52"}},
        {"a device", "/dev/null", {"I cannot find the path"}},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.what);
        InputsUnchanged unchanged(everything(dir.path()));
        EXPECT_EQ(runs.moveNew(c.typed), c.messages);
        EXPECT_TRUE(unchanged.unchanged());
        EXPECT_TRUE(runs.moveNewWindow().isVisible());
    }
}

struct Fault {
    const char* what;
    // Takes the folder as an argument because the table of faults is built before the loop makes a
    // folder for each of them.
    std::function<void(FaultySystemCalls&, const TempDir&)> arm;
    Rows messages;
    std::vector<std::string> dropped;  // files the run deletes as it should
};

// Whatever fails in the middle of the renames, every file's content is still
// in the folder under some name, but for the FILE.OLD files a run deletes.
TEST(MoveNewRobustness, AFailureLosesNoFile)
{
    const std::vector<Fault> faults = {
        {"a .new file vanishes", [](FaultySystemCalls& calls, const TempDir& dir) {
             calls.vanishBeforeRename(dir.file("B.NEW"));
         }, {"Error number 53"}, {"A.OLD", "B.OLD", "B.NEW"}},
        {"a saved file vanishes", [](FaultySystemCalls& calls, const TempDir& dir) {
             // Writable, so that its FILE.old is a link made through the seam.
             ::chmod(dir.file("B").c_str(), 0644);
             calls.vanishBeforeRename(dir.file("B"));
         }, {"Error number 53"}, {"A.OLD", "B.OLD", "B"}},
        {"the folder may not be written", [](FaultySystemCalls& calls, const TempDir& dir) {
             calls.denyWritesIn(dir.path());
         }, {"Error number 75"}, {}},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        TempDir dir;
        FaultySystemCalls calls;
        ToolRuns runs{{.calls = calls}};
        for (const char* name : {"A", "B"}) {
            writeFile(dir.file(name), std::string(name) + " now");
            writeFile(dir.file(std::string(name) + ".NEW"), std::string(name) + " next");
            writeFile(dir.file(std::string(name) + ".OLD"), std::string(name) + " before");
        }
        ::chmod(dir.file("B").c_str(), 0444);
        ::chmod(dir.file("B.NEW").c_str(), 0444);
        ContentsKept contents(dir.path(), fault.dropped);
        fault.arm(calls, dir);
        EXPECT_EQ(runs.moveNew(dir.path()), fault.messages);
        EXPECT_TRUE(contents.kept());
    }
}

// Linux tells FILE.NEW and file.new apart, though both belong to FILE: the
// second is refused without losing anything.
// The file system tells case apart: FILE is FILE.NEW's, and file.new, whose
// FILE is missing, asks.
TEST(MoveNewRobustness, TwoNewFilesForOneFileLoseNothing)
{
    for (const char* answer : {"file", "file.new"}) {
        SCOPED_TRACE(answer);
        TempDir dir;
        ToolRuns runs;
        writeFile(dir.file("FILE"), "current");
        writeFile(dir.file("FILE.NEW"), "new");
        writeFile(dir.file("file.new"), "newer");
        DialogAnswerer answerer({DialogAnswerer::pick(answer)});
        EXPECT_EQ(runs.moveNew(dir.path()), Rows{});
        EXPECT_EQ(answerer.offered, (std::vector<Rows>{{"file", "FILE", "FILE.NEW", "file.new"}}));
        EXPECT_EQ(readFile(dir.file("FILE")), "new");
        EXPECT_EQ(readFile(dir.file("FILE.old")), "current");
        // One check serves both answers: after "file" the text has moved to the file of that name,
        // after "file.new" it is still under its own name.
        EXPECT_EQ(readFile(dir.file(answer)), "newer");
        // The answer is made a std::string because == on two character pointers would compare
        // addresses. Picking file.new itself shows as "----" in the list.
        EXPECT_EQ(listRows(runs.moveNewWindow(), "lstMid"), (Rows{"FILE", answer == std::string("file") ? "file" : "----"}));
    }
}

} // namespace
} // namespace ombrix::test

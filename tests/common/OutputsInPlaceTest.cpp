#include "core/common/ChannelTable.h"
#include "core/common/Failure.h"
#include "support/FaultySystemCalls.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ombrix;
using namespace ombrix::test;

namespace {

// The id of a process that has ended.
int endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return static_cast<int>(child);
}

std::string leftover(int pid) { return ".ombrix-" + std::to_string(pid) + "-abcdefgh12.tmp"; }

// Mix's pair: the remainder (channel 3) and the merged file (channel 4).
void writePair(ChannelTable& channels, const TempDir& dir)
{
    channels.openOutput(3, dir.file("EXTRA.new"));
    channels.openOutput(4, dir.file("TREES.new"));
    channels.writeLine(3, "new remainder");
    channels.writeLine(4, "new merged");
}

} // namespace

// An output's data reach the disk before its name replaces an earlier file;
// a new one needs no sync before its rename. The folder is synced after the
// renames either way.
TEST(OutputsInPlace, DataAreSyncedBeforeAnEarlierFileIsReplaced)
{
    for (const bool earlier : {true, false}) {
        SCOPED_TRACE(earlier ? "earlier file" : "new file");
        TempDir dir;
        if (earlier)
            writeFile(dir.file("Names.txt"), "old\r\n");
        FaultySystemCalls calls;
        ChannelTable channels(calls);
        channels.openOutput(2, dir.file("Names.txt"));
        channels.writeLine(2, "new");
        channels.putOutputsInPlace();
        EXPECT_EQ(calls.dataSyncs(), earlier ? 1 : 0);
        EXPECT_EQ(calls.foldersSynced(), std::vector<std::string>{dir.path()});
        EXPECT_BYTES_EQ("new\r\n", readFile(dir.file("Names.txt")));
    }
}

// A sync that fails fails the run before anything changes.
TEST(OutputsInPlace, AFailedSyncLeavesTheEarlierFile)
{
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        TempDir dir;
        writeFile(dir.file("Names.txt"), "old\r\n");
        FaultySystemCalls calls;
        if (!unnamed)
            calls.refuseUnnamed();
        calls.failSyncs(EIO);
        ChannelTable channels(calls);
        channels.openOutput(2, dir.file("Names.txt"));
        channels.writeLine(2, "new");
        EXPECT_EQ(failureKind([&] { channels.putOutputsInPlace(); }), ErrorKind::DeviceIo);
        channels.closeAll();
        EXPECT_BYTES_EQ("old\r\n", readFile(dir.file("Names.txt")));
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"Names.txt"});
    }
}

// Two outputs take their names together: when the second rename fails (its
// name has become a folder), the first output's earlier file is put back, or
// the first output removed where there was none, kept meanwhile under a
// hidden name by a link, or by a copy where links are refused.
TEST(OutputsInPlace, TwoOutputsAreReplacedTogetherOrNotAtAll)
{
    for (const bool earlierRemainder : {true, false}) {
        for (const bool links : {true, false}) {
            SCOPED_TRACE(std::string(earlierRemainder ? "earlier remainder" : "no earlier remainder") +
                         (links ? ", links" : ", no links"));
            TempDir dir;
            if (earlierRemainder) {
                writeFile(dir.file("EXTRA.new"), "old remainder\r\n");
                ::chmod(dir.file("EXTRA.new").c_str(), 0640);
            }
            writeFile(dir.file("TREES.new"), "old merged\r\n");
            FaultySystemCalls calls;
            if (!links)
                calls.refuseLinks();
            calls.beforeRenameTo(dir.file("TREES.new"), [&] {
                ::unlink(dir.file("TREES.new").c_str());
                ::mkdir(dir.file("TREES.new").c_str(), 0755);
            });
            ChannelTable channels(calls);
            writePair(channels, dir);
            EXPECT_EQ(failureKind([&] { channels.putOutputsInPlace(); }), ErrorKind::PathFileAccess);
            channels.closeAll();
            EXPECT_EQ(bytesOrNone(dir.file("EXTRA.new")), earlierRemainder ? "old remainder\r\n" : kNoFile);
            if (earlierRemainder) {
                struct stat info;
                ASSERT_EQ(::stat(dir.file("EXTRA.new").c_str(), &info), 0);
                EXPECT_EQ(info.st_mode & 07777, 0640u);
            }
            const std::vector<std::string> left =
                earlierRemainder ? std::vector<std::string>{"EXTRA.new", "TREES.new"} : std::vector<std::string>{"TREES.new"};
            EXPECT_EQ(filesIn(dir.path()), left);
        }
    }
}

TEST(OutputsInPlace, TwoOutputsThatTakeTheirNamesLeaveNothingElse)
{
    for (const bool links : {true, false}) {
        SCOPED_TRACE(links ? "links" : "no links");
        TempDir dir;
        writeFile(dir.file("EXTRA.new"), "old remainder\r\n");
        writeFile(dir.file("TREES.new"), "old merged\r\n");
        FaultySystemCalls calls;
        if (!links)
            calls.refuseLinks();
        ChannelTable channels(calls);
        writePair(channels, dir);
        channels.putOutputsInPlace();
        channels.closeAll();
        EXPECT_BYTES_EQ("new remainder\r\n", readFile(dir.file("EXTRA.new")));
        EXPECT_BYTES_EQ("new merged\r\n", readFile(dir.file("TREES.new")));
        EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"EXTRA.new", "TREES.new"}));
    }
}

// A run removes the temporary files that a process which no longer runs left
// in the output's folder, and nothing else: not those of a running process,
// not a name that is not exactly one of them, not a folder.
TEST(OutputsInPlace, ALaterRunRemovesWhatAnEndedProcessLeft)
{
    TempDir dir;
    const int ended = endedProcess();
    const std::vector<std::string> kept = {
        leftover(::getpid()),               // this process
        leftover(1),                        // a process that runs
        ".ombrix-abcdefgh12.tmp",           // no process id
        ".ombrix-" + std::to_string(ended) + "-abcdefgh12.tmp~",
        ".ombrix-" + std::to_string(ended) + "-ABCDEFGH12.tmp",
        ".ombrix-" + std::to_string(ended) + "-abcdefgh1.tmp",
        "ombrix-" + std::to_string(ended) + "-abcdefgh12.tmp",
    };
    for (const std::string& name : kept)
        writeFile(dir.file(name), "x");
    writeFile(dir.file(leftover(ended)), "left by a killed run");
    ::mkdir(dir.file(leftover(ended + 1 == ::getpid() ? ended + 2 : ended + 1)).c_str(), 0755);
    ChannelTable channels(SystemCalls::real());
    channels.openOutput(2, dir.file("Names.txt"));
    channels.writeLine(2, "new");
    channels.putOutputsInPlace();
    channels.closeAll();
    std::vector<std::string> expected = kept;
    expected.push_back("Names.txt");
    std::vector<std::string> found = filesIn(dir.path());
    std::erase_if(found, [&](const std::string& name) {
        struct stat info;
        return ::stat(dir.file(name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    });
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
    EXPECT_EQ(filesIn(dir.path()).size(), expected.size() + 1);
}

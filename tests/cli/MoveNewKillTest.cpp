#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <set>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;


using ombrix::test::memoryFolder;
using ombrix::test::TempDir;

namespace {

constexpr int kSets = 2000;
constexpr int kKills = 50;

std::string name(int i) { return "f" + std::to_string(i); }

void put(const std::string& path, const std::string& text, mode_t mode = 0644)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::fchmod(fd, mode);
    ::close(fd);
}

// The text of a file, or "-" when there is none.
std::string textOf(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return "-";
    std::string text;
    char block[256];
    for (ssize_t n; (n = ::read(fd, block, sizeof block)) > 0;)
        text.append(block, static_cast<std::size_t>(n));
    ::close(fd);
    return text;
}

bool readOnly(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && (info.st_mode & 0222) == 0;
}

// Every set: FILE, FILE.new and FILE.old; every seventh FILE read-only.
void buildSets(const std::string& folder)
{
    for (int i = 0; i < kSets; ++i) {
        const std::string path = folder + "/" + name(i);
        put(path, "old " + std::to_string(i), i % 7 == 0 ? 0444 : 0644);
        put(path + ".new", "new " + std::to_string(i));
        put(path + ".old", "older " + std::to_string(i));
    }
}

// Starts the command-line MoveNew on folder, with no terminal to ask on;
// withoutLinks: as on a file system without hard links or no-replace renames.
pid_t startMoveNew(const std::string& folder, bool withoutLinks)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int fd : {0, 1, 2})
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    std::string program = OMBRIX_PROGRAM;
    std::string command = "movenew";
    std::string where = folder;
    char* arguments[] = {program.data(), command.data(), where.data(), nullptr};
    std::vector<std::string> settings;
    std::string sanitizerOptions;
    for (char** variable = environ; *variable; ++variable) {
        const std::string setting = *variable;
        if (setting.starts_with("ASAN_OPTIONS="))
            sanitizerOptions = setting + ":";
        else if (!setting.starts_with("DISPLAY=") && !setting.starts_with("WAYLAND_DISPLAY=") &&
                 !setting.starts_with("QT_QPA_PLATFORM=") && !setting.starts_with("LD_PRELOAD="))
            settings.push_back(setting);
    }
    settings.push_back("QT_QPA_PLATFORM=no-such-platform");
    if (withoutLinks) {
        settings.push_back(std::string("LD_PRELOAD=") + OMBRIX_NO_LINKS);
        // A program built with AddressSanitizer wants its runtime loaded first.
        sanitizerOptions += "verify_asan_link_order=0";
    }
    if (!sanitizerOptions.empty())
        settings.push_back(sanitizerOptions);
    std::vector<char*> environment;
    for (std::string& setting : settings)
        environment.push_back(setting.data());
    environment.push_back(nullptr);
    pid_t child = -1;
    const int r = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    return r == 0 ? child : -1;
}

// Waits for the child; its exit status, or -1 when a signal ended it.
int waitFor(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What a killed run may leave of a set: FILE always there, with its old or
// its new content; until FILE has the new one, FILE.new is still there;
// once it has, FILE.old holds the old one. Nothing else in the folder.
void checkAfterKill(const std::string& folder, int kill)
{
    std::set<std::string> expected;
    int failures = 0;
    for (int i = 0; i < kSets && failures < 5; ++i) {
        const std::string path = folder + "/" + name(i);
        const std::string n = std::to_string(i);
        const std::string file = textOf(path);
        const std::string next = textOf(path + ".new");
        const std::string saved = textOf(path + ".old");
        const bool installed = file == "new " + n && next == "-" && saved == "old " + n;
        const bool waiting = file == "old " + n && next == "new " + n &&
                             (saved == "-" || saved == "older " + n || saved == "old " + n);
        if (!installed && !waiting) {
            ADD_FAILURE() << "after kill " << kill << ", set " << i << ": FILE " << file << ", FILE.new " << next
                          << ", FILE.old " << saved;
            ++failures;
        }
        expected.insert(name(i));
        if (next != "-")
            expected.insert(name(i) + ".new");
        if (saved != "-")
            expected.insert(name(i) + ".old");
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string listed = entry.path().filename().string();
        // A copy half-made is left hidden for the next run to remove.
        if (!expected.contains(listed) && !(listed.starts_with(".ombrix-") && listed.ends_with(".tmp")))
            ADD_FAILURE() << "after kill " << kill << ": " << listed << " in the folder";
    }
}

void checkInstalled(const std::string& folder)
{
    for (int i = 0; i < kSets; ++i) {
        SCOPED_TRACE(i);
        const std::string path = folder + "/" + name(i);
        ASSERT_EQ(textOf(path), "new " + std::to_string(i));
        ASSERT_EQ(textOf(path + ".old"), "old " + std::to_string(i));
        ASSERT_EQ(textOf(path + ".new"), "-");
        ASSERT_EQ(readOnly(path), i % 7 == 0);
        ASSERT_FALSE(readOnly(path + ".old"));
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2 * kSets);
}

// MoveNew killed (SIGKILL) at random instants of its runs over a folder of
// a few thousand sets, each time run again on what is left: no set is ever
// without its FILE, and once a run completes every FILE holds its new
// content and its FILE.old the previous one.
void killAndRunAgain(bool withoutLinks)
{
    std::mt19937 random(23);
    // How long a run takes here, to kill the others within it.
    std::chrono::microseconds whole;
    // The test folders are in memory where they can be: the test is about
    // processes that die, not about the disk, and a disk shared with other
    // work would make their thousands of files slow.
    {
        TempDir dir(memoryFolder());
        ASSERT_FALSE(dir.path().empty());
        buildSets(dir.path());
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(waitFor(startMoveNew(dir.path(), withoutLinks)), 0);
        whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        checkInstalled(dir.path());
    }
    int kills = 0;
    while (kills < kKills) {
        TempDir dir(memoryFolder());
        buildSets(dir.path());
        for (;;) {
            const pid_t child = startMoveNew(dir.path(), withoutLinks);
            ASSERT_GT(child, 0);
            // The kill comes at a random instant of the run, as the OOM
            // killer's or a power cut's would.
            std::this_thread::sleep_for(std::chrono::microseconds(random() % (whole.count() * 3 / 4 + 1)));
            const bool killed = ::kill(child, SIGKILL) == 0;
            const int status = waitFor(child);
            if (status == 0)
                break;
            ASSERT_TRUE(killed);
            ASSERT_EQ(status, -1);
            ++kills;
            checkAfterKill(dir.path(), kills);
            if (testing::Test::HasFailure())
                return;
        }
        checkInstalled(dir.path());
    }
}

} // namespace

TEST(MoveNewKill, KilledAtAnyInstantAndRunAgainLosesNothing) { killAndRunAgain(false); }

// Where FILE.old is a copy (no hard links) and every rename looks first (no
// no-replace renames), as on some FUSE file systems; a copy that a kill
// stopped half-way is removed by the next run.
TEST(MoveNewKill, WithoutLinksOrNoReplaceRenamesAsWell) { killAndRunAgain(true); }

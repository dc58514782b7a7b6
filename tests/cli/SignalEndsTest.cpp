// A run held in the middle (its --verbose rows going into a pipe that no one
// reads) and ended by a signal: the earlier output stays as it was and
// nothing is left in its folder, whether the output was being written
// unnamed or, where the file system cannot make unnamed files, under a
// hidden name; the program ends by that very signal. What a kill leaves
// there, a later run removes.
#include "ProgramRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTest>

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

extern char** environ;

namespace ombrix::test {
namespace {

constexpr int kItems = 20000;

// Enough items that their rows fill a pipe long before the run ends.
std::string manyItems()
{
    std::string text = "*SHOW: Test taxa.\r\n\r\n*ITEM DESCRIPTIONS\r\n\r\n";
    for (int i = 1; i <= kItems; ++i)
        text += "# Genus" + std::to_string(i) + " species" + std::to_string(i) + "/\r\n1,2 of the item\r\n";
    return text;
}

// Pick started on items, its rows into a pipe that this test holds and does
// not read; with named, as on a file system without unnamed files.
class HeldPick {
public:
    HeldPick(const TempDir& dir, bool named)
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        m_rows = ends[0];
        std::vector<std::string> environment;
        std::string sanitizerOptions = "ASAN_OPTIONS=";
        for (char** entry = environ; *entry; ++entry) {
            if (std::strncmp(*entry, "ASAN_OPTIONS=", 13) == 0)
                sanitizerOptions = std::string(*entry) + ":";
            else if (std::strncmp(*entry, "LD_PRELOAD=", 11) != 0)
                environment.emplace_back(*entry);
        }
        if (named) {
            environment.push_back(std::string("LD_PRELOAD=") + OMBRIX_NO_UNNAMED_FILES);
            // A program built with AddressSanitizer wants its runtime loaded first.
            sanitizerOptions += "verify_asan_link_order=0";
        }
        environment.push_back(sanitizerOptions);
        std::vector<std::string> arguments = {OMBRIX_PROGRAM, "pick", "--verbose", dir.file("items"),
                                              "1-" + std::to_string(kItems)};
        std::vector<char*> argv = pointers(arguments);
        std::vector<char*> envp = pointers(environment);
        const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        m_pid = ::fork();
        if (m_pid == 0) {
            // No core file from SIGQUIT in the test's folder.
            const struct rlimit none = {0, 0};
            ::setrlimit(RLIMIT_CORE, &none);
            // As a shell starts it, whatever this test process does with them.
            for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE})
                ::signal(signal, SIG_DFL);
            sigset_t all;
            sigfillset(&all);
            ::sigprocmask(SIG_UNBLOCK, &all, nullptr);
            ::dup2(devNull, 0);
            ::dup2(ends[1], 1);
            ::dup2(devNull, 2);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(ends[1]);
        ::close(devNull);
    }
    ~HeldPick()
    {
        if (m_rows >= 0)
            ::close(m_rows);
        if (m_pid > 0 && !m_ended) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

    int pid() const { return m_pid; }
    // The pipe is full: the program waits to write the next row.
    bool held() const
    {
        int queued = 0;
        return ::ioctl(m_rows, FIONREAD, &queued) == 0 && queued >= 60000;
    }
    void stopReading()
    {
        ::close(m_rows);
        m_rows = -1;
    }
    // The signal that ended the program; 0 when it ended otherwise.
    int endingSignal()
    {
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_ended = true;
        return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }

private:
    static std::vector<char*> pointers(std::vector<std::string>& texts)
    {
        std::vector<char*> all;
        for (std::string& text : texts)
            all.push_back(text.data());
        all.push_back(nullptr);
        return all;
    }

    int m_rows = -1;
    pid_t m_pid = -1;
    bool m_ended = false;
};

const std::vector<std::string> kInputAndOutput = {"Pikitems", "items"};

} // namespace

TEST(SignalEnds, TheRunLeavesNothingAndTheEarlierOutputAsItWas)
{
    const std::string items = manyItems();
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
        for (const bool named : {false, true}) {
            SCOPED_TRACE(std::string(::strsignal(signal)) + (named ? ", named temporary file" : ", unnamed"));
            TempDir dir;
            writeFile(dir.file("items"), items);
            writeFile(dir.file("Pikitems"), "an earlier selection\r\n");
            ::chmod(dir.file("Pikitems").c_str(), 0600);
            HeldPick pick(dir, named);
            ASSERT_TRUE(QTest::qWaitFor([&] { return pick.held(); }, 30000));
            // While it is held the output is there only where it must have a name.
            const std::vector<std::string> during = filesIn(dir.path());
            ASSERT_EQ(during.size(), named ? 3u : 2u);
            if (named) {
                EXPECT_EQ(during[0].rfind(".ombrix-" + std::to_string(pick.pid()) + "-", 0), 0u) << during[0];
            }
            if (signal == SIGPIPE)
                pick.stopReading();
            else
                ::kill(pick.pid(), signal);
            EXPECT_EQ(pick.endingSignal(), signal);
            EXPECT_EQ(filesIn(dir.path()), kInputAndOutput);
            EXPECT_BYTES_EQ("an earlier selection\r\n", readFile(dir.file("Pikitems")));
            EXPECT_EQ(modeOf(dir.file("Pikitems")), 0600u);
        }
    }
}

// SIGKILL cannot be caught: an unnamed output vanishes with the program, a
// named one stays until the next run in that folder removes it.
TEST(SignalEnds, WhatAKillLeavesTheNextRunRemoves)
{
    const std::string items = manyItems();
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named temporary file" : "unnamed");
        TempDir dir;
        writeFile(dir.file("items"), items);
        writeFile(dir.file("Pikitems"), "an earlier selection\r\n");
        {
            HeldPick pick(dir, named);
            ASSERT_TRUE(QTest::qWaitFor([&] { return pick.held(); }, 30000));
            ::kill(pick.pid(), SIGKILL);
            EXPECT_EQ(pick.endingSignal(), SIGKILL);
        }
        EXPECT_EQ(filesIn(dir.path()).size(), named ? 3u : 2u);
        EXPECT_BYTES_EQ("an earlier selection\r\n", readFile(dir.file("Pikitems")));
        const ProgramResult again = runProgram({"pick", dir.file("items"), "2"});
        EXPECT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(filesIn(dir.path()), kInputAndOutput);
        EXPECT_NE(readFile(dir.file("Pikitems")).find("# Genus2 species2/"), std::string::npos);
    }
}

} // namespace ombrix::test

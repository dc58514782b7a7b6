#include "core/common/TemporaryFiles.h"

#include "core/common/SystemCalls.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace ombrix {

namespace {

constexpr char kPrefix[] = ".ombrix-";
constexpr char kSuffix[] = ".tmp";
constexpr int kRandomLength = 10;

std::string randomPart()
{
    static std::mt19937_64 random{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string part;
    for (int i = 0; i < kRandomLength; ++i)
        part += kLetters[random() % (sizeof kLetters - 1)];
    return part;
}

// The process id in a temporary file's name, or 0 when the name is not one
// of ours exactly.
int processOf(const std::string& name)
{
    const std::size_t prefix = sizeof kPrefix - 1;
    const std::size_t suffix = sizeof kSuffix - 1;
    if (name.size() < prefix + 2 + kRandomLength + suffix || name.compare(0, prefix, kPrefix) != 0 ||
        name.compare(name.size() - suffix, suffix, kSuffix) != 0)
        return 0;
    const std::size_t dash = name.size() - suffix - kRandomLength - 1;
    if (name[dash] != '-' || dash - prefix > 9)
        return 0;
    long pid = 0;
    for (std::size_t i = prefix; i < dash; ++i) {
        if (name[i] < '0' || name[i] > '9')
            return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    for (std::size_t i = dash + 1; i < name.size() - suffix; ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return 0;
    }
    return static_cast<int>(pid);
}

std::string inFolder(const std::string& folder, const std::string& name)
{
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The files a signal handler removes: fixed slots, so that the handler needs
// no allocation and no lock. A slot's path is written before it is marked
// used and only read while it is.
// Constant-initialised, so that the 128 KiB of slots stay untouched zero
// pages until a run writes a path into one: a dynamic initialiser would
// write every slot at the program's start.
struct Slot {
    std::atomic<bool> used{false};
    char path[PATH_MAX] = {};
};
constexpr int kSlots = 32;
constinit Slot g_slots[kSlots];

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

extern "C" void removeTemporariesAndEnd(int signal)
{
    const int savedErrno = errno;
    for (Slot& slot : g_slots)
        if (slot.used.load())
            ::unlink(slot.path);
    errno = savedErrno;
    // The handler was reset to the default action on entry; the signal is
    // blocked until the handler returns, and then ends the program.
    ::raise(signal);
}

void installHandlers()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (const int signal : kEndingSignals) {
        struct sigaction now;
        if (::sigaction(signal, nullptr, &now) != 0 || now.sa_handler != SIG_DFL ||
            (now.sa_flags & SA_SIGINFO))
            continue;
        struct sigaction handler {};
        handler.sa_handler = removeTemporariesAndEnd;
        sigemptyset(&handler.sa_mask);
        for (const int other : kEndingSignals)
            sigaddset(&handler.sa_mask, other);
        handler.sa_flags = SA_RESETHAND;
        ::sigaction(signal, &handler, nullptr);
    }
}

} // namespace

std::string newTemporaryPath(SystemCalls& calls, const std::string& folder)
{
    return inFolder(folder, kPrefix + std::to_string(calls.processId()) + "-" + randomPart() +
                                kSuffix);
}

void removeLeftoverTemporaryFiles(SystemCalls& sys, const std::string& folder)
{
    std::vector<std::string> names;
    if (sys.listFolder(folder, names) < 0)
        return;
    const int self = sys.processId();
    for (const std::string& name : names) {
        const int pid = processOf(name);
        if (pid <= 0 || pid == self || sys.processExists(pid))
            continue;
        const std::string path = inFolder(folder, name);
        struct stat info;
        // Only a regular file of this user: never one another user's run
        // may still need.
        if (sys.lstat(path, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            sys.unlink(path);
    }
}

void WatchedTemporary::start(const std::string& path)
{
    stop();
    if (path.size() >= PATH_MAX)
        return;
    installHandlers();
    for (int i = 0; i < kSlots; ++i) {
        if (g_slots[i].used.load())
            continue;
        std::memcpy(g_slots[i].path, path.c_str(), path.size() + 1);
        g_slots[i].used.store(true);
        m_slot = i;
        return;
    }
}

void WatchedTemporary::stop()
{
    if (m_slot < 0)
        return;
    g_slots[m_slot].used.store(false);
    m_slot = -1;
}

} // namespace ombrix

#include "support/ChildProcess.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace ombrix::bench {

long long monotonicNs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

ChildRun runChild(const std::vector<std::string>& argv, const ChildOptions& options)
{
    // The arguments are made before the clock starts.
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    int pipeFds[2] = {-1, -1};
    int outFd = -1;
    if (options.stdoutPath.empty() && ::pipe(pipeFds) != 0)
        throw std::runtime_error("pipe failed");

    // Every program writes its outputs as new files, as a tool does on a
    // user's first run: the outputs of the round before are removed here,
    // before the sync and the clock, so that no program's time holds
    // emptying an old file or freeing its blocks.
    if (!options.stdoutPath.empty())
        ::unlink(options.stdoutPath.c_str());
    for (const std::string& path : options.removedFirst)
        ::unlink(path.c_str());
    // What the program before wrote is put on the disk first, so that its
    // write-back does not fall into this program's time.
    ::sync();

    ChildRun run;
    run.startNs = monotonicNs();
    // Creating the output is the program's own work, as it is for a shell's
    // "cat in > out", so it falls inside the clock.
    if (!options.stdoutPath.empty()) {
        outFd = ::open(options.stdoutPath.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (outFd < 0)
            throw std::runtime_error("cannot write " + options.stdoutPath);
    }
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        if (outFd >= 0) {
            ::dup2(outFd, STDOUT_FILENO);
            ::close(outFd);
        } else {
            ::dup2(pipeFds[1], STDOUT_FILENO);
            ::close(pipeFds[0]);
            ::close(pipeFds[1]);
        }
        for (const auto& [name, value] : options.environment)
            ::setenv(name.c_str(), value.c_str(), 1);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    if (outFd >= 0) {
        ::close(outFd);
    } else {
        ::close(pipeFds[1]);
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
            if (n > 0)
                run.output.append(buffer, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EINTR)
                break;
        }
        ::close(pipeFds[0]);
    }
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            throw std::runtime_error("wait4 failed");
    }
    run.wallNs = monotonicNs() - run.startNs;
    run.peakKb = usage.ru_maxrss;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

} // namespace ombrix::bench

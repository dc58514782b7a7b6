/*
 * Runs a program as a child process, feeds its standard input, gathers what it prints and reports
 * how it ended. The argument and environment arrays are built before the fork, so that the child
 * only has to set up its user, folder and streams before execve. The parent then closes its copies
 * of the child's pipe ends, writes the input, and polls both output pipes until each has ended or
 * 20 seconds have passed. Only after that does it reap the child and fill in the status or the
 * signal.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

extern char** environ;

namespace ombrix::test {

namespace {

// Builds NAME=value entries through a map, so that each name occurs once and a later assignment
// replaces an earlier one.
std::vector<std::string> childEnvironment(const ProgramOptions& options)
{
    std::map<std::string, std::string> variables;
    if (!options.onlyTheseVariables) {
        for (char** entry = environ; *entry; ++entry) {
            const std::string text(*entry);
            const std::size_t equals = text.find('=');
            // Only the first equals sign splits an entry: A=b=c gives the name A and the value
            // b=c. An entry without one is passed over.
            if (equals != std::string::npos)
                variables[text.substr(0, equals)] = text.substr(equals + 1);
        }
        variables.erase("DISPLAY");
        variables.erase("WAYLAND_DISPLAY");
        variables["QT_QPA_PLATFORM"] = "no-such-platform";
    }
    // Applied last, so a test can replace even the platform set above or bring DISPLAY back.
    for (const auto& [name, value] : options.environment)
        variables[name] = value;
    std::vector<std::string> entries;
    for (const auto& [name, value] : variables)
        entries.push_back(name + "=" + value);
    return entries;
}

// The pointers lead into the strings' own buffers: texts must outlive the result and stay
// unchanged while it is used. The null pointer at the end is what execve stops at.
std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

void makePipe(int ends[2])
{
    // The descriptors close themselves at execve, and only the copies that dup2 makes stay open in
    // the program. Otherwise the child would hold the write end of its own input pipe and never
    // see that input end.
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
}

} // namespace

ProgramResult runProgram(const std::vector<std::string>& arguments, const ProgramOptions& options)
{
    std::string program = options.program.empty() ? std::string(OMBRIX_PROGRAM) : options.program;
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = childEnvironment(options);
    std::vector<char*> argv = pointersTo(words);
    std::vector<char*> envp = pointersTo(environment);

    int out[2], err[2], in[2];
    makePipe(out);
    makePipe(err);
    makePipe(in);
    // With its read end closed at once, this pipe has no reader, so a write to it fails with EPIPE
    // or raises SIGPIPE.
    int broken[2];
    makePipe(broken);
    ::close(broken[0]);
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("no child");
    if (child == 0) {
        // Only calls that are safe after fork in a threaded program.
        if (options.unprivileged && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(126);
        if (!options.folder.empty() && ::chdir(options.folder.c_str()) != 0)
            ::_exit(126);
        // The pipe serves both inputBytes and kOpenPipe; in the other cases a file or /dev/null
        // takes its place.
        int input = in[0];
        if (options.inputBytes.empty() && options.input != kOpenPipe)
            input = ::open(options.input.empty() ? "/dev/null" : options.input.c_str(), O_RDWR);
        ::dup2(input, 0);
        if (options.output == kClosedStream)
            ::close(1);
        else if (options.output == kBrokenPipe)
            ::dup2(broken[1], 1);
        else
            ::dup2(options.output.empty() ? out[1] : ::open(options.output.c_str(), O_WRONLY), 1);
        ::dup2(err[1], 2);
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    ::close(in[0]);
    ::close(broken[1]);
    if (!options.inputBytes.empty()) {
        // Small inputs only: the pipe holds them before the child reads. A
        // child that ends before it reads them must not end the test: the
        // broken pipe's signal is held back and taken here, and the test's
        // own handling of it (which its children inherit) stays as it was.
        sigset_t pipeSignal, before;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        ::pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
        const ssize_t written = ::write(in[1], options.inputBytes.data(), options.inputBytes.size());
        const int err = errno;
        // A zero timeout takes a signal that is already pending and does not wait for one. The
        // errno of the write is saved above because sigtimedwait sets its own.
        const timespec none{0, 0};
        while (::sigtimedwait(&pipeSignal, nullptr, &none) == SIGPIPE) {
        }
        ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
        if (written < 0 && err != EPIPE)
            throw std::runtime_error("cannot write the child's input");
    }
    // Closing the last write end gives the child its end of input. For kOpenPipe it stays open
    // until the child has been reaped.
    if (options.input != kOpenPipe)
        ::close(in[1]);

    ProgramResult result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    pollfd streams[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* texts[2] = {&result.out, &result.err};
    int open = 2;
    bool timedOut = false;
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                 std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        // An interrupted poll goes round again, and the time left is worked out anew from the
        // fixed deadline.
        if (::poll(streams, 2, static_cast<int>(left.count())) < 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            // A hang-up can arrive while bytes are still in the pipe, so the stream is read until
            // read returns no more, not closed at once.
            if (streams[i].fd < 0 || !(streams[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char block[65536];
            const ssize_t n = ::read(streams[i].fd, block, sizeof block);
            if (n > 0) {
                texts[i]->append(block, static_cast<std::size_t>(n));
            } else {
                ::close(streams[i].fd);
                // poll ignores a negative descriptor, and the closing loop below skips it, so the
                // stream is not closed twice.
                streams[i].fd = -1;
                --open;
            }
        }
    }
    if (timedOut)
        ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    for (const pollfd& stream : streams)
        if (stream.fd >= 0)
            ::close(stream.fd);
    if (options.input == kOpenPipe)
        ::close(in[1]);
    // The result keeps status -1 and signal 0, although the child was killed here. What it printed
    // stays in out, while err is replaced by this message.
    if (timedOut) {
        result.err = "the program did not end";
        return result;
    }
    if (WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
    return result;
}

} // namespace ombrix::test

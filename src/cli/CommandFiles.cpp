#include "cli/CommandFiles.h"

#include "cli/CommandRefusal.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>

namespace ombrix {

bool liesAmongDevices(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    char resolved[PATH_MAX];
    if (!::realpath(folder.c_str(), resolved))
        return false;
    const std::string_view real(resolved);
    for (const std::string_view system : {"/dev", "/proc", "/sys"})
        if (real == system || (real.starts_with(system) && real[system.size()] == '/'))
            return true;
    return false;
}

bool standardOutputIsOneOf(const std::vector<std::string>& paths)
{
    struct stat out;
    if (::fstat(STDOUT_FILENO, &out) != 0 || !S_ISREG(out.st_mode))
        return false;
    for (const std::string& path : paths) {
        struct stat info;
        if (::stat(path.c_str(), &info) == 0 && info.st_dev == out.st_dev && info.st_ino == out.st_ino)
            return true;
    }
    return false;
}

ReadOnceInput::ReadOnceInput(const std::string& given) : m_path(given)
{
    int from = STDIN_FILENO;
    if (!isStandardStream(given)) {
        struct stat info;
        // A regular file, a folder or a missing name goes to the run as it
        // is, which reports it as it reports any file.
        if (::stat(given.c_str(), &info) != 0 || S_ISREG(info.st_mode) || S_ISDIR(info.st_mode))
            return;
        from = ::open(given.c_str(), O_RDONLY | O_CLOEXEC);
        if (from < 0)
            throw CommandRefusal::ofSystemError(given, errno);
    }
    const auto fail = [&](int err) {
        if (from != STDIN_FILENO)
            ::close(from);
        if (m_copy >= 0)
            ::close(m_copy);
        throw CommandRefusal::ofSystemError(given, err);
    };
    m_copy = ::memfd_create("ombrixutils-numbers", MFD_CLOEXEC);
    if (m_copy < 0)
        fail(errno);
    char block[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(from, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(errno);
        if (n == 0)
            break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(m_copy, block + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno != EINTR)
                fail(errno);
            done += w > 0 ? w : 0;
        }
    }
    if (from != STDIN_FILENO)
        ::close(from);
    m_path = "/proc/self/fd/" + std::to_string(m_copy);
}

ReadOnceInput::~ReadOnceInput()
{
    if (m_copy >= 0)
        ::close(m_copy);
}

} // namespace ombrix

#include "cli/StandardOutputSpool.h"

#include "cli/CommandRefusal.h"
#include "cli/ConsoleOutput.h"
#include "core/common/SystemCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace ombrix {

namespace {

std::string temporaryFolder()
{
    const char* folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

} // namespace

StandardOutputSpool::StandardOutputSpool()
{
    const std::string folder = temporaryFolder();
    SystemCalls& calls = SystemCalls::real();
    removeLeftoverTemporaryFiles(calls, folder);
    m_path = newTemporaryPath(calls, folder);
    // From here on a signal that ends the program removes it, once it exists.
    m_watched.start(m_path);
}

StandardOutputSpool::~StandardOutputSpool()
{
    ::unlink(m_path.c_str());
    m_watched.stop();
}

void StandardOutputSpool::copyToStandardOutput()
{
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw CommandRefusal::ofSystemError(m_path, errno);
    // Gone from the folder before the copy, which a closed pipe may cut short.
    ::unlink(m_path.c_str());
    m_watched.stop();
    std::vector<char> block(1 << 20);
    for (;;) {
        const ssize_t n = ::read(fd, block.data(), block.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            throw CommandRefusal::ofSystemError(m_path, err);
        }
        if (n == 0)
            break;
        writeOutBytes(std::string_view(block.data(), static_cast<std::size_t>(n)));
    }
    ::close(fd);
}

} // namespace ombrix

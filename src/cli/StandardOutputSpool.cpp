#include "cli/StandardOutputSpool.h"

#include "cli/ConsoleOutput.h"
#include "cli/CommandRefusal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace ombrix {

StandardOutputSpool::StandardOutputSpool(const std::string& fileName)
{
    const char* tmp = std::getenv("TMPDIR");
    const std::string base = tmp && *tmp ? tmp : "/tmp";
    std::string folder = base + "/ombrixutils-XXXXXX";
    if (!::mkdtemp(folder.data()))
        throw CommandRefusal::ofSystemError(base, errno);
    m_folder = folder;
    m_path = folder + "/" + fileName;
}

StandardOutputSpool::~StandardOutputSpool()
{
    ::unlink(m_path.c_str());
    ::rmdir(m_folder.c_str());
}

void StandardOutputSpool::copyToStandardOutput() const
{
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw CommandRefusal::ofSystemError(m_path, errno);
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

/*
 * Copies a file block by block into a newly created one through the SystemCalls interface, whose
 * negative results are turned into thrown failures. An object holding both descriptors removes the
 * unfinished copy if anything throws before the final close succeeds.
 */
#include "core/common/FileCopy.h"

#include "core/common/Failure.h"
#include "core/common/FilePaths.h"
#include "core/common/ReadBuffer.h"
#include "core/common/RegularFile.h"
#include "core/common/SystemCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>


namespace ombrix {

namespace {

constexpr std::size_t kCopyBlock = 128 * 1024;

// Closes both files; the copy is removed unless it is complete.
class CopyFiles {
public:
    CopyFiles(SystemCalls& calls, const std::string& from, const std::string& to) : m_calls(calls), m_to(to)
    {
        struct stat info;
        m_in = openRegularFile(calls, from, O_RDONLY, info);
        try {
            // O_EXCL refuses a target that already exists. If this open fails, the destructor does
            // not run, so the input is closed by hand and nothing at the target path is removed.
            m_out = openRegularFile(calls, to, O_WRONLY | O_CREAT | O_EXCL, info, 0600);
        } catch (const Failure&) {
            calls.close(m_in);
            throw;
        }
    }
    ~CopyFiles()
    {
        SystemCalls& sys = m_calls;
        sys.close(m_in);
        if (m_out >= 0)
            sys.close(m_out);
        if (!m_complete)
            sys.unlink(m_to);
    }
    int in() const { return m_in; }
    int out() const { return m_out; }
    // The copy is closed and stays.
    int close()
    {
        const int r = m_calls.close(m_out);
        // Cleared even when closing failed, so that the destructor does not close the descriptor
        // twice; it still removes the copy then.
        m_out = -1;
        m_complete = r == 0;
        return r;
    }

private:
    SystemCalls& m_calls;
    std::string m_to;
    int m_in = -1;
    int m_out = -1;
    bool m_complete = false;
};

void check(SystemCalls& calls, long r, const std::string& native)
{
    if (r < 0)
        throw systemFailure(calls, static_cast<int>(-r), native);
}

} // namespace

void copyToNewFile(SystemCalls& sys, const std::string& from, const std::string& to, mode_t mode)
{
    CopyFiles files(sys, from, to);
    ReadBuffer block(kCopyBlock);
    for (;;) {
        const long n = sys.read(files.in(), block.data(), block.size());
        check(sys, n, from);
        if (n == 0)
            break;
        for (long done = 0; done < n;) {
            const long w = sys.write(files.out(), block.data() + done, static_cast<unsigned long>(n - done));
            check(sys, w, to);
            // A write that takes nothing would repeat this loop forever, so it counts as a full
            // disk.
            if (w == 0)
                throw systemFailure(sys, ENOSPC, to);
            done += w;
        }
    }
    sys.fchmod(files.out(), mode);
    const int synced = sys.fdatasync(files.out());
    // EINVAL is let pass, as some files do not support syncing; other errors end the copy.
    if (synced != -EINVAL)
        check(sys, synced, to);
    check(sys, files.close(), to);
}

} // namespace ombrix

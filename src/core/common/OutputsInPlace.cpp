#include "core/common/OutputsInPlace.h"

#include "core/common/Failure.h"
#include "core/common/FileCopy.h"
#include "core/common/FilePaths.h"
#include "core/common/OutputChannel.h"
#include "core/common/SystemCalls.h"
#include "core/common/TemporaryFiles.h"

#include <cerrno>
#include <memory>
#include <set>
#include <sys/stat.h>

namespace ombrix {

namespace {

// An earlier file kept under a hidden name while the outputs take their
// names; removed when it is not needed any more.
class KeptFile {
public:
    KeptFile(SystemCalls& sys, const std::string& native) : m_calls(sys), m_native(native)
    {
        struct stat info;
        if (sys.stat(native, &info) != 0 || !S_ISREG(info.st_mode))
            return;
        const std::string folder = parentFolder(native);
        for (int attempt = 0;; ++attempt) {
            const std::string path = newTemporaryPath(sys, folder);
            const int r = sys.link(native, path);
            if (r == 0) {
                keep(path);
                return;
            }
            if (r == -EEXIST && attempt < 20)
                continue;
            if (r != -EPERM && r != -EOPNOTSUPP && r != -EMLINK && r != -ENOSYS)
                throw systemFailure(sys, -r, native);
            copyToNewFile(sys, native, path, info.st_mode & 0777);
            keep(path);
            return;
        }
    }
    ~KeptFile()
    {
        if (!m_kept.empty())
            m_calls.unlink(m_kept);
    }
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

    // The earlier file back under its name, or no file there when there
    // was none.
    void putBack()
    {
        SystemCalls& sys = m_calls;
        if (m_kept.empty()) {
            sys.unlink(m_native);
            return;
        }
        if (sys.renameReplacing(m_kept, m_native) == 0) {
            m_watched.stop();
            m_kept.clear();
        }
    }

private:
    void keep(const std::string& path)
    {
        m_kept = path;
        m_watched.start(path);
    }

    SystemCalls& m_calls;
    std::string m_native;
    std::string m_kept;
    WatchedTemporary m_watched;
};

void syncFolders(SystemCalls& calls, const std::vector<OutputChannel*>& outputs)
{
    std::set<std::string> folders;
    for (OutputChannel* out : outputs)
        folders.insert(parentFolder(out->place().native));
    // A folder that cannot be synced leaves the outputs in place all the
    // same: the run has succeeded, only a power cut could still undo it.
    for (const std::string& folder : folders)
        calls.syncFolder(folder);
}

} // namespace

void putInPlaceTogether(SystemCalls& calls, const std::vector<OutputChannel*>& outputs)
{
    for (OutputChannel* out : outputs)
        out->flush();
    for (OutputChannel* out : outputs)
        out->makeReady();
    std::vector<std::unique_ptr<KeptFile>> kept;
    for (std::size_t i = 0; i + 1 < outputs.size(); ++i)
        kept.push_back(std::make_unique<KeptFile>(calls, outputs[i]->place().native));
    std::size_t done = 0;
    try {
        for (; done < outputs.size(); ++done)
            outputs[done]->takeName();
    } catch (const Failure&) {
        for (std::size_t i = done; i-- > 0;)
            kept[i]->putBack();
        kept.clear();
        syncFolders(calls, outputs);
        throw;
    }
    // Removed before the sync, so that the sync covers that too.
    kept.clear();
    syncFolders(calls, outputs);
}

} // namespace ombrix

#pragma once

#include "core/common/SystemCalls.h"

#include <cerrno>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ombrix::test {

// The file-system seam with faults that a test arms: a disk that fills up in
// the middle of a write, a read that fails, a folder the user may not write
// to, a file that vanishes before it is renamed. Everything else passes to the
// real calls. A test hands it to the runs it checks (in their RunMachine); it
// keeps count of the files opened through it, so a test can check that a run
// closed them all.
class FaultySystemCalls : public SystemCalls {
public:
    FaultySystemCalls() = default;
    FaultySystemCalls(const FaultySystemCalls&) = delete;
    FaultySystemCalls& operator=(const FaultySystemCalls&) = delete;

    // Once `bytes` bytes in all have been written, writing fails with err;
    // the write that reaches the limit still writes up to it.
    void failWritesAfter(std::size_t bytes, int err = ENOSPC);
    // Reading the file at `path` (as the program names it to the system)
    // fails with err after `goodReads` reads that worked.
    void failReadsOf(const std::string& path, int goodReads = 0, int err = EIO);
    // The same, but the read throws std::bad_alloc, as an allocation that
    // the system refuses in the middle of a run does.
    void refuseMemoryAtReadOf(const std::string& path, int goodReads = 0);
    // Creating, emptying, renaming, deleting or changing a file in `folder`
    // fails with EACCES, as in a folder without write permission.
    void denyWritesIn(const std::string& folder);
    // The file at `path` is deleted just before the program renames it or
    // gives it a second name.
    void vanishBeforeRename(const std::string& path);
    // action runs just before the program renames a file to `path`.
    void beforeRenameTo(const std::string& path, std::function<void()> action);
    // The file system cannot make unnamed files (as NFS and many FUSE file
    // systems), or refuses hard links.
    void refuseUnnamed() { m_unnamedRefused = true; }
    void refuseLinks(int err = EPERM) { m_linkError = err; }
    // Renames that refuse an existing target are not to be had either (no
    // renameat2 with RENAME_NOREPLACE), so renameNoReplace fails as the real
    // one does there once its fallback to a link is refused: with the link's
    // error, EPERM unless refuseLinks gave another.
    void refuseNoReplaceRenames() { m_noReplaceRefused = true; }
    // Syncing a file's data or a folder fails with err.
    void failSyncs(int err = EIO) { m_syncError = err; }
    // Every fault armed is gone: from here on every call passes to the real
    // ones (the counts go on).
    void disarm();
    // Calls that flushed a file's data, and folders synced, in order.
    int dataSyncs() const { return m_dataSyncs; }
    const std::vector<std::string>& foldersSynced() const { return m_foldersSynced; }

    // Files opened through the seam and not closed yet.
    int openFiles() const { return static_cast<int>(m_open.size()); }
    std::size_t bytesWritten() const { return m_written; }

    int open(const std::string& path, int flags, mode_t mode) override;
    long read(int fd, void* buffer, unsigned long size) override;
    long write(int fd, const void* buffer, unsigned long size) override;
    int close(int fd) override;
    int renameNoReplace(const std::string& from, const std::string& to) override;
    int renameReplacing(const std::string& from, const std::string& to) override;
    int unlink(const std::string& path) override;
    int chmod(const std::string& path, mode_t mode) override;
    int link(const std::string& from, const std::string& to) override;
    int fdatasync(int fd) override;
    int syncFolder(const std::string& path) override;
    int openUnnamed(const std::string& folder, mode_t mode) override;
    int linkUnnamed(int fd, const std::string& path) override;

private:
    void runBeforeRename(const std::string& to);

    bool denied(const std::string& path) const;

    std::map<int, std::string> m_open;
    std::size_t m_writeLimit = static_cast<std::size_t>(-1);
    int m_writeError = 0;
    std::size_t m_written = 0;
    std::string m_readFault;
    int m_goodReads = 0;
    int m_readError = 0;
    bool m_readRefusesMemory = false;
    std::string m_deniedFolder;
    std::string m_vanishing;
    std::map<std::string, std::function<void()>> m_beforeRename;
    bool m_unnamedRefused = false;
    int m_linkError = 0;
    bool m_noReplaceRefused = false;
    int m_syncError = 0;
    int m_dataSyncs = 0;
    std::vector<std::string> m_foldersSynced;
};

} // namespace ombrix::test

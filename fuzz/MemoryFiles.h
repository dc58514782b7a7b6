#pragma once

#include "core/common/Clock.h"
#include "core/common/RunContext.h"
#include "core/common/SystemCalls.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>

namespace ombrix::fuzz {

// A file system held in memory, so a fuzz target can run the real channel
// code at full speed. Reads hand out at most `chunk` bytes at a time, so that
// lines cross the edges of the reader's buffer in every way. Every path that
// names no file is taken to lie in an existing folder. A file may have
// several names (link) or none (openUnnamed), as on a real disk.
//
// A crash point stops the program as a kill would: the calls that change
// something are counted, and from the one at the crash point on no call does
// anything any more (each fails with EIO), so what the run leaves is what a
// killed process leaves. crashEnds() then drops the files without a name and
// starts a new process, which may run again on what is left.
// The date of the fuzz targets' headings, whatever the day.
class FuzzDate : public Clock {
public:
    std::string todayText() const override { return "1/2/2003"; }
};

class MemoryFiles : public SystemCalls {
public:
    MemoryFiles() = default;
    MemoryFiles(const MemoryFiles&) = delete;
    MemoryFiles& operator=(const MemoryFiles&) = delete;

    // A run's machine: these files and the fuzz date.
    RunMachine machine() { return {*this, m_date}; }

    void put(const std::string& path, std::string bytes);
    void setReadOnly(const std::string& path);
    // The bytes of a file; empty when there is none.
    const std::string& get(const std::string& path) const;
    bool has(const std::string& path) const { return m_files.count(path) != 0; }
    mode_t mode(const std::string& path) const;
    void setChunk(std::size_t chunk) { m_chunk = chunk ? chunk : 1; }
    std::size_t chunk() const { return m_chunk; }
    // Files opened and not closed yet.
    std::size_t openFiles() const { return m_open.size(); }
    // Files there are.
    std::size_t fileCount() const { return m_files.size(); }
    // The file system cannot make unnamed files, or cannot link.
    void refuseUnnamed() { m_unnamedRefused = true; }
    void refuseLinks() { m_linksRefused = true; }
    // No rename that refuses an existing target either (some FUSE file
    // systems): renameNoReplace fails with EPERM, as the real one reports it
    // once its fallback to a link is refused too.
    void refuseNoReplaceRenames() { m_noReplaceRefused = true; }

    // The change-making call numbered callCount (counted from 0) and every
    // call after it do nothing.
    void crashAt(std::size_t callCount) { m_crashAt = callCount; }
    bool crashed() const { return m_changes >= m_crashAt; }
    // Calls made so far that change something.
    std::size_t changes() const { return m_changes; }
    // The killed process is gone: its descriptors are closed, its unnamed
    // files vanish, and a new process with another id runs on.
    void crashEnds();

    int open(const std::string& path, int flags, mode_t mode) override;
    long read(int fd, void* buffer, unsigned long size) override;
    long readAt(int fd, void* buffer, unsigned long size, long long offset) override;
    long write(int fd, const void* buffer, unsigned long size) override;
    int close(int fd) override;
    long long seek(int fd, long long offset) override;
    int fstat(int fd, struct stat* info) override;
    int stat(const std::string& path, struct stat* info) override;
    int lstat(const std::string& path, struct stat* info) override;
    int renameNoReplace(const std::string& from, const std::string& to) override;
    int renameReplacing(const std::string& from, const std::string& to) override;
    int unlink(const std::string& path) override;
    int chmod(const std::string& path, mode_t mode) override;
    int fchmod(int fd, mode_t mode) override;
    int link(const std::string& from, const std::string& to) override;
    int fdatasync(int fd) override;
    int syncFolder(const std::string& path) override;
    int openUnnamed(const std::string& folder, mode_t mode) override;
    int linkUnnamed(int fd, const std::string& path) override;
    int processId() override { return m_pid; }
    bool processExists(int pid) override { return pid == m_pid; }
    int listFolder(const std::string& path, std::vector<std::string>& names) override;

    // Every file, by path.
    std::map<std::string, std::string> contents() const;

private:
    FuzzDate m_date;
    struct File {
        std::string bytes;
        ino_t inode = 0;
        mode_t mode = 0644;
    };
    struct Open {
        std::shared_ptr<File> file;
        std::size_t position = 0;
    };
    bool describe(const std::string& path, struct stat* info) const;
    bool isFolder(const std::string& path) const;
    // Counts a call that changes something; false once the process is dead.
    bool alive();
    std::shared_ptr<File> newFile();

    std::map<std::string, std::shared_ptr<File>> m_files;
    ino_t m_nextInode = 2;
    std::map<int, Open> m_open;
    // Far above any real descriptor, so that a call that reaches the system
    // with one of these fails instead of touching a real file.
    int m_nextFd = 1 << 28;
    std::size_t m_chunk = 1 << 17;
    bool m_unnamedRefused = false;
    bool m_linksRefused = false;
    bool m_noReplaceRefused = false;
    std::size_t m_changes = 0;
    std::size_t m_crashAt = static_cast<std::size_t>(-1);
    int m_pid = 1000;
};

} // namespace ombrix::fuzz

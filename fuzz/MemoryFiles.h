#pragma once

#include "core/common/SystemCalls.h"

#include <cstddef>
#include <map>
#include <string>

namespace ombrix::fuzz {

// A file system held in memory, so a fuzz target can run the real channel
// code at full speed. Reads hand out at most `chunk` bytes at a time, so that
// lines cross the edges of the reader's buffer in every way. Every path that
// names no file is taken to lie in an existing folder.
class MemoryFiles : public SystemCalls {
public:
    MemoryFiles();
    ~MemoryFiles() override;
    MemoryFiles(const MemoryFiles&) = delete;
    MemoryFiles& operator=(const MemoryFiles&) = delete;

    void put(const std::string& path, std::string bytes);
    void setReadOnly(const std::string& path);
    // The bytes of a file; empty when there is none.
    const std::string& get(const std::string& path) const;
    void setChunk(std::size_t chunk) { m_chunk = chunk ? chunk : 1; }
    // Files opened and not closed yet.
    std::size_t openFiles() const { return m_open.size(); }
    // Files there are.
    std::size_t fileCount() const { return m_files.size(); }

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
    int listFolder(const std::string& path, std::vector<std::string>& names) override;

    // Every file, by path.
    std::map<std::string, std::string> contents() const;

private:
    struct Open {
        std::string path;
        std::size_t position = 0;
    };
    struct File {
        std::string bytes;
        ino_t inode = 0;
        mode_t mode = 0644;
    };
    bool describe(const std::string& path, struct stat* info) const;

    SystemCalls* m_previous;
    std::map<std::string, File> m_files;
    ino_t m_nextInode = 2;
    std::map<int, Open> m_open;
    // Far above any real descriptor, so that a call that reaches the system
    // with one of these fails instead of touching a real file.
    int m_nextFd = 1 << 28;
    std::size_t m_chunk = 1 << 17;
};

} // namespace ombrix::fuzz

#pragma once

#include <sys/types.h>

#include <string>

namespace ombrix {

class SystemCalls;

// The file operations MoveNew makes, on Linux paths (the folder translated
// from the typed one, the names as the folder listing gives them), each
// failing with the error kind of the failure. Attributes follow the Linux permission bits: a
// file is read-only when no one may write it; archive has no counterpart and
// is not stored.
namespace FileAttributes {
constexpr int Normal = 0;
constexpr int ReadOnly = 1;
constexpr int Archive = 32;
} // namespace FileAttributes

// ReadOnly when the file has no write permission bit, else Normal.
int fileAttributes(SystemCalls& calls, const std::string& path);
// Any attributes holding ReadOnly take every write bit away; any others give
// the owner write permission back. The other permission bits stay.
void setFileAttributes(SystemCalls& calls, const std::string& path, int attributes);
bool isReadOnly(SystemCalls& calls, const std::string& path);

void deleteFile(SystemCalls& calls, const std::string& path);
// Never replaces: a target that exists fails with kind 75 and both files stay.
// Where the file system has no rename that refuses an existing target (some
// FUSE file systems), the target is looked up first and the rename made only
// where it is missing.
void renameFile(SystemCalls& calls, const std::string& from, const std::string& to);

// The permission bits of a file, and setting them back.
mode_t permissionsOf(SystemCalls& calls, const std::string& path);
void setPermissions(SystemCalls& calls, const std::string& path, mode_t mode);

// Gives the file at from the second name to, which must not exist (kind 75),
// with the permissions `mode`: a hard link where the file system makes them
// and the file has those permissions already, else a copy of its data with
// them, written under a hidden temporary name, flushed to the disk and only
// then named `to`, so that `to` is never a part of a file. Returns true when
// `to` is a link, false when it is a copy.
bool saveUnderSecondName(SystemCalls& calls, const std::string& from, const std::string& to, mode_t mode);

// Puts the file at from in the place of the file at to in one step.
void replaceFile(SystemCalls& calls, const std::string& from, const std::string& to);

// Hands the names made and removed in folder to the disk.
void syncFolder(SystemCalls& calls, const std::string& folder);

} // namespace ombrix

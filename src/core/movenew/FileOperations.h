#pragma once

#include <string>

namespace ombrix {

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
int fileAttributes(const std::string& path);
// Any attributes holding ReadOnly take every write bit away; any others give
// the owner write permission back. The other permission bits stay.
void setFileAttributes(const std::string& path, int attributes);
bool isReadOnly(const std::string& path);

void deleteFile(const std::string& path);
// Never replaces: a target that exists fails with kind 75 and both files stay.
void renameFile(const std::string& from, const std::string& to);

} // namespace ombrix

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ombrix {

// Paths are kept as the user typed them (UTF-8) in messages and output names;
// they are turned into a Linux path only at the file-system call.

// The text up to and including the last "\" or "/", counted in bytes; 0 when
// the path holds neither.
std::size_t folderPartLength(std::string_view typedPath);

// The output path beside an input: the input's folder part followed by the
// fixed file name (the file name alone when the input has no folder part).
std::string siblingOutputPath(std::string_view typedPath, std::string_view fileName);

// The Linux path for a typed one: both separators name folders and a leading
// drive such as "C:" names the root folder. A name holding a character that
// a file name cannot hold fails with kind 52.
std::string nativePath(std::string_view typedPath);

// The folder that a Linux path lies in: "." for a bare name.
std::string parentFolder(const std::string& native);

// The error kind for a failed file-system call on a native path.
int errorKindFor(int err, const std::string& native);

} // namespace ombrix

#pragma once

#include "core/common/Failure.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace ombrix {

class SystemCalls;

// How a path given to a run is read. The windows keep a path as the user
// typed it (UTF-8) in messages and output names and translate it only at the
// file-system call: both "\" and "/" separate folders, a leading drive such as
// "C:" names the root folder, and a name holding * ? " < > or | is a bad file
// name. The command line takes a path literally, as the bytes the shell
// passed: "/" alone separates folders and every other byte is the name's own.
enum class PathForm { Typed, Literal };

// The text up to and including the last separator, counted in bytes; 0 when
// the path holds none.
std::size_t folderPartLength(std::string_view path, PathForm form = PathForm::Typed);

// The output path beside an input: the input's folder part followed by the
// fixed file name (the file name alone when the input has no folder part).
std::string siblingOutputPath(std::string_view path, std::string_view fileName, PathForm form = PathForm::Typed);

// The Linux path for a path given in form. A typed name holding a character
// that a file name cannot hold fails with kind 52.
std::string nativePath(std::string_view path, PathForm form = PathForm::Typed);

// True when a path gives nothing to open: a typed one that is blank (spaces
// only, as a box may hold), a literal one that is empty.
bool pathMissing(std::string_view path, PathForm form);

// For the tests: the folder that a leading drive names in place of the root
// folder (empty for the root folder again), so that a run typed at "C:\"
// cannot write into the machine's own root folder.
void setDriveFolderForTesting(const std::string& folder);

// The folder that a Linux path lies in: "." for a bare name.
std::string parentFolder(const std::string& native);

// The error kind for a failed file-system call on a native path; a missing
// file is told from a missing folder through calls.
int errorKindFor(SystemCalls& calls, int err, const std::string& native);

// The failure of a file-system call on a native path: its kind, the path and
// the system's error number.
Failure systemFailure(SystemCalls& calls, int err, const std::string& native);

} // namespace ombrix

#pragma once

#include <string>
#include <string_view>

namespace ombrix {

// How MoveNew compares and matches file names. The file system tells letter
// case apart, but the tool treats names that differ only in case as one name,
// as the folders it installs into were made on systems that ignore case.

// The name in lower case (UTF-8; a name that is not valid UTF-8 has its
// ASCII letters lowered only).
std::string foldCase(std::string_view name);

// Wildcard match without regard to case: "*" stands for any run of
// characters, "?" for one character. A pattern ending in ".*" also matches a
// name without any ".", so "*.*" matches every name.
bool matchesPattern(std::string_view name, std::string_view pattern);

// A listed ".new" or ".old" name without its last four characters.
std::string baseNameOf(std::string_view listedName);

// The part of a name before its first ".", or the whole name without one.
std::string_view stemOf(std::string_view name);

// True when the last four characters of a name, in lower case, are ".new".
bool hasNewExtension(std::string_view name);

} // namespace ombrix

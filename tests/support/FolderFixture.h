#pragma once

#include <string>
#include <vector>

namespace ombrix::test {

// One entry of a test folder: a file with its content and write permission,
// or, when the name ends in "/", a sub-folder.
struct FixtureFile {
    std::string name;
    std::string content;
    bool readOnly = false;
};

// Makes the entries in folder; a read-only file gets mode 0444.
void buildFolder(const std::string& folder, const std::vector<FixtureFile>& files);

// Every entry of a folder, hidden ones included, one line each in byte order
// of the names: the name, the content in quotes, and "read-only" (no write
// bit at all) or "writable" (the owner may write); a sub-folder as "name/".
std::string describeFolder(const std::string& folder);
// The same description for entries as a test expects them.
std::string describe(const std::vector<FixtureFile>& files);

} // namespace ombrix::test

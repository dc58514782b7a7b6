/*
 * Turns a list of entries into a real folder, and describes either a list or a real folder as
 * text, so that a test can compare the two as strings. Both descriptions collect pairs of bare
 * name and finished line, then share line() for the wording and joined() for the order, so a
 * change in either helper reaches both sides of the comparison. System errors end in exceptions.
 */
#include "support/FolderFixture.h"

#include "support/TestSupport.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>

namespace ombrix::test {

namespace {

std::string line(const std::string& name, const std::string& content, const std::string& access)
{
    if (name.ends_with('/'))
        return name + "\n";
    return name + " \"" + content + "\" " + access + "\n";
}

std::string joined(std::vector<std::pair<std::string, std::string>> lines)
{
    // The bare name decides the order, not the line: a sub-folder "a" comes before "a.txt", while
    // "a/" would come after it because "." is smaller than "/".
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const auto& entry : lines)
        text += entry.second;
    return text;
}

} // namespace

void buildFolder(const std::string& folder, const std::vector<FixtureFile>& files)
{
    // Entries are made in list order, so "sub/" has to stand before "sub/a".
    for (const FixtureFile& file : files) {
        const std::string path = folder + "/" + file.name;
        if (file.name.ends_with('/')) {
            std::filesystem::create_directory(path);
            continue;
        }
        writeFile(path, file.content);
        if (file.readOnly && ::chmod(path.c_str(), 0444) != 0)
            throw std::runtime_error("cannot make " + path + " read-only");
    }
}

std::string describeFolder(const std::string& folder)
{
    std::vector<std::pair<std::string, std::string>> lines;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory()) {
            lines.emplace_back(name, line(name + "/", "", ""));
            continue;
        }
        struct stat info;
        if (::stat(entry.path().c_str(), &info) != 0)
            throw std::runtime_error("cannot stat " + entry.path().string());
        // Mode 0444 gives "read-only", 0644 "writable" and 0464 "writable by others only".
        // describe() has no wording for the last, so such a file shows up as a difference.
        const char* access = (info.st_mode & 0222) == 0 ? "read-only"
            : (info.st_mode & S_IWUSR)                 ? "writable"
                                                        : "writable by others only";
        lines.emplace_back(name, line(name, readFile(entry.path().string()), access));
    }
    return joined(std::move(lines));
}

std::string describe(const std::vector<FixtureFile>& files)
{
    std::vector<std::pair<std::string, std::string>> lines;
    for (const FixtureFile& file : files)
        lines.emplace_back(file.name.ends_with('/') ? file.name.substr(0, file.name.size() - 1) : file.name,
                           line(file.name, file.content, file.readOnly ? "read-only" : "writable"));
    return joined(std::move(lines));
}

} // namespace ombrix::test

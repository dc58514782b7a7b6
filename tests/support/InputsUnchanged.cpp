/*
 * Compares the state of files before and after a run. InputsUnchanged takes a snapshot of each
 * path when it is added and takes a second one in unchanged(), which reports the first difference
 * it finds. ContentsKept ignores which name holds which bytes and only counts contents, so renamed
 * files pass. Both must be built before the run starts, since they read the disk at that moment.
 */
#include "support/InputsUnchanged.h"

#include "support/TestSupport.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace ombrix::test {

InputsUnchanged::InputsUnchanged(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
        add(path);
}

void InputsUnchanged::add(const std::string& path) { m_inputs.push_back(take(path)); }

InputsUnchanged::Snapshot InputsUnchanged::take(const std::string& path)
{
    Snapshot shot;
    shot.path = path;
    struct stat info;
    // lstat looks at a symbolic link itself, not at its target, so a dangling link still exists
    // here. A path that cannot be examined counts as absent.
    if (::lstat(path.c_str(), &info) != 0)
        return shot;
    shot.exists = true;
    // The mask drops the file type and keeps the permission bits with set-user-ID, set-group-ID
    // and sticky.
    shot.permissions = info.st_mode & 07777;
    shot.modified = info.st_mtim;
    // Folders and links keep empty bytes and are compared by permissions and time alone.
    if (S_ISREG(info.st_mode))
        shot.bytes = readFile(path);
    return shot;
}

::testing::AssertionResult InputsUnchanged::unchanged() const
{
    for (const Snapshot& before : m_inputs) {
        const Snapshot after = take(before.path);
        // Existence comes first because an absent path has only default values in the other
        // fields.
        if (before.exists != after.exists)
            return ::testing::AssertionFailure()
                << before.path << (before.exists ? " has gone" : " has been created");
        if (before.bytes != after.bytes)
            return ::testing::AssertionFailure() << before.path << " has changed: now \"" << escaped(after.bytes)
                                                 << "\", was \"" << escaped(before.bytes) << "\"";
        if (before.permissions != after.permissions)
            return ::testing::AssertionFailure() << before.path << " has permissions " << std::oct
                                                 << after.permissions << ", was " << before.permissions;
        // This catches a file that was rewritten with the same bytes.
        if (before.modified.tv_sec != after.modified.tv_sec || before.modified.tv_nsec != after.modified.tv_nsec)
            return ::testing::AssertionFailure() << before.path << " has a new modification time";
    }
    return ::testing::AssertionSuccess();
}

ContentsKept::ContentsKept(const std::string& folder, const std::vector<std::string>& dropped) : m_folder(folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The name serves the failure message; the check itself goes by the bytes.
        if (entry.is_regular_file() && std::find(dropped.begin(), dropped.end(), name) == dropped.end())
            m_contents.emplace_back(name, readFile(entry.path().string()));
    }
}

::testing::AssertionResult ContentsKept::kept() const
{
    // Each content recorded needs a file of its own: two files that held the
    // same bytes must still be two.
    std::map<std::string, int> now;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        if (entry.is_regular_file())
            ++now[readFile(entry.path().string())];
    // Each recorded content uses up one file. Bytes that no file holds start at 0 and drop to -1;
    // two recorded copies with one file left go from 1 to 0 to -1, and fail.
    for (const auto& [name, bytes] : m_contents)
        if (--now[bytes] < 0)
            return ::testing::AssertionFailure() << "the content of " << name << " (\"" << escaped(bytes)
                                                 << "\") is under no name of " << m_folder;
    return ::testing::AssertionSuccess();
}

} // namespace ombrix::test

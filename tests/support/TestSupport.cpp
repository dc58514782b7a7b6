/*
 * Gives tests short-lived folders and environment settings, whole-file reading and writing, and
 * text helpers for comparing output byte for byte. The classes change something outside the test
 * in their constructors and undo it in their destructors, so the object's scope bounds the change.
 * File contents go through binary streams, which leaves line ends as they are on disk.
 */
#include "support/TestSupport.h"

#include "core/common/Failure.h"
#include "core/common/FilePaths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ombrix::test {

TempDir::TempDir() : TempDir(std::filesystem::temp_directory_path().string()) {}

TempDir::TempDir(const std::string& parent)
{
    std::string pattern = parent + "/ombrix-test-XXXXXX";
    // mkdtemp overwrites the six X in place, so pattern holds the real path only after the call.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder in " + parent);
    m_path = pattern;
}

std::string memoryFolder()
{
    std::error_code error;
    return std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0
               ? "/dev/shm"
               : std::filesystem::temp_directory_path().string();
}

DriveFolder::DriveFolder() { setDriveFolderForTesting(m_folder.path()); }

// This body runs before m_folder is destroyed, so the setting changes while the folder still
// exists.
DriveFolder::~DriveFolder() { setDriveFolderForTesting(""); }

TempDir::~TempDir()
{
    // Errors are collected here and dropped, since an exception leaving a destructor would end the
    // program.
    std::error_code ignored;
    // Give write permission back so that read-only files and folders go too.
    for (auto it = std::filesystem::recursive_directory_iterator(m_path, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    // The walk visits what is inside m_path but not m_path itself, and removing its entries needs
    // write permission on it too.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempDir::file(const std::string& name) const { return m_path + "/" + name; }

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream content;
    // An empty file inserts no characters and sets the fail bit of content; the result is then
    // simply an empty string.
    content << in.rdbuf();
    return content.str();
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot write " + path);
    out << bytes;
}

bool fileExists(const std::string& path) { return std::filesystem::exists(path); }

std::string bytesOrNone(const std::string& path) { return fileExists(path) ? readFile(path) : kNoFile; }

std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t modeOf(const std::string& path)
{
    struct stat info;
    // The mask drops the file type bits. A file with mode 0 gives the same result as a missing
    // one.
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

std::string patterned(std::size_t size, const std::string& start)
{
    std::string text;
    // For size 7 and no start the loop stops at "0,1,2,3," (8 characters), which the resize cuts
    // to "0,1,2,3".
    for (std::size_t i = 0; text.size() < size; ++i)
        text += start + std::to_string(i) + ",";
    text.resize(size);
    return text;
}

std::string crlfLines(const std::vector<std::string>& lines)
{
    std::string joined;
    for (const std::string& line : lines)
        joined += line + "\r\n";
    return joined;
}

std::string lfEnds(const std::string& text)
{
    std::string lf;
    // Only a CR directly before an LF is dropped: CR CR LF becomes CR LF, and a CR at the very end
    // stays.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            lf += text[i];
    return lf;
}

std::string escaped(const std::string& bytes)
{
    std::string out;
    // As unsigned char, byte 0xE9 prints as \xE9; a negative char would widen to more hex digits.
    for (unsigned char c : bytes) {
        switch (c) {
        case '\r': out += "\\r"; break;
        // A real line break follows the escape, so a long text stays readable line by line.
        case '\n': out += "\\n\n"; break;
        case '\f': out += "\\f"; break;
        case '\a': out += "\\a"; break;
        // Doubling the backslash keeps a typed "\r" apart from a real CR, so that different bytes
        // never give equal escaped texts in EXPECT_BYTES_EQ.
        case '\\': out += "\\\\"; break;
        default:
            if (c < 32 || c >= 127) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                out += hex;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out;
}

int failureKind(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Failure& failure) {
        // Other exception types pass through to the caller.
        return failure.kind();
    }
    return 0;
}

LocaleForTest::LocaleForTest(const std::string& name)
{
    if (const char* before = std::getenv("LC_ALL")) {
        m_wasSet = true;
        // Copied, because the setenv below may invalidate the text that getenv points to.
        m_before = before;
    }
    setenv("LC_ALL", name.c_str(), 1);
}

LocaleForTest::~LocaleForTest()
{
    if (m_wasSet)
        setenv("LC_ALL", m_before.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

} // namespace ombrix::test

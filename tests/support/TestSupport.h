#pragma once

#include "core/common/Clock.h"

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ombrix::test {

// A fresh folder for one test, removed with everything in it afterwards: in
// the system's folder for temporary files, or in parent.
class TempDir {
public:
    TempDir();
    explicit TempDir(const std::string& parent);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    // path() + "/" + name
    std::string file(const std::string& name) const;

private:
    std::string m_path;
};

// While it lives, a path typed with a drive ("C:\", every path box's first
// text) names a fresh folder of its own in place of the root folder, so that
// a run typed there never reads or writes the machine's root folder; what
// the run left is in that folder.
class DriveFolder {
public:
    DriveFolder();
    ~DriveFolder();
    DriveFolder(const DriveFolder&) = delete;
    DriveFolder& operator=(const DriveFolder&) = delete;

    const std::string& path() const { return m_folder.path(); }

private:
    TempDir m_folder;
};

// A folder in memory (/dev/shm) where there is one and it may be written,
// else the system's folder for temporary files: for a parent of test folders
// that hold thousands of files.
std::string memoryFolder();

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);
// The bytes of a file, or kNoFile where there is none.
inline constexpr const char* kNoFile = "<no file>";
std::string bytesOrNone(const std::string& path);
// The names in a folder, hidden ones too, in byte order.
std::vector<std::string> filesIn(const std::string& folder);
// The permission bits of a file (with set-user, set-group and sticky); 0
// when there is none.
mode_t modeOf(const std::string& path);

// Digits that tell every place of a long text from the others nearby: the
// numbers 0, 1, 2, ... each behind start and followed by a comma, cut to size.
std::string patterned(std::size_t size, const std::string& start = "");

// Joins lines, each ended by CR LF.
std::string crlfLines(const std::vector<std::string>& lines);
// The same text with each CR LF made a lone LF: what an output made from an
// LF file holds where one made from a CR LF file holds text.
std::string lfEnds(const std::string& text);

// Bytes made readable for a failure message: CR, LF, form feed and other
// control bytes shown as escapes.
std::string escaped(const std::string& bytes);

// A clock whose date text is fixed, handed to the runs of a test so that
// their headings compare byte for byte.
class FixedToday : public Clock {
public:
    explicit FixedToday(std::string text = "22/12/2026") : m_text(std::move(text)) {}
    std::string todayText() const override { return m_text; }

private:
    std::string m_text;
};

// The user's locale as the environment names it (LC_ALL) set for the test's
// lifetime, and the one before put back after it.
class LocaleForTest {
public:
    explicit LocaleForTest(const std::string& name);
    ~LocaleForTest();
    LocaleForTest(const LocaleForTest&) = delete;
    LocaleForTest& operator=(const LocaleForTest&) = delete;

private:
    bool m_wasSet = false;
    std::string m_before;
};

// The error kind of the failure that action throws; 0 when it throws none.
int failureKind(const std::function<void()>& action);

} // namespace ombrix::test

#define EXPECT_BYTES_EQ(expected, actual) \
    EXPECT_EQ(::ombrix::test::escaped(expected), ::ombrix::test::escaped(actual))

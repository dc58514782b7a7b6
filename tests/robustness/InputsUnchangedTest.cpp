/*
 * Tests two checks that other tests use to watch files. Each is built while the files are in their
 * starting state, then a file operation follows, then the check is asked for its verdict. The
 * first follows given paths, the second the contents found in a folder.
 */
#include <gtest/gtest.h>

#include "support/InputsUnchanged.h"
#include "support/TestSupport.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>

namespace ombrix::test {
namespace {

struct Change {
    const char* what;
    std::function<void(const std::string& path)> change;
    bool stillUnchanged;
};

TEST(InputsUnchanged, NoticesEveryChangeOfAnInput)
{
    // Rewriting identical bytes must count as a change, so comparing contents alone would not pass
    // this table.
    const std::vector<Change> changes = {
        {"read only", [](const std::string& path) { readFile(path); }, true},
        {"same bytes written again", [](const std::string& path) { writeFile(path, "# Aaa/\r\n"); }, false},
        {"one byte more", [](const std::string& path) { writeFile(path, "# Aaa/\r\n "); }, false},
        {"write bit taken away", [](const std::string& path) { ::chmod(path.c_str(), 0444); }, false},
        {"deleted", [](const std::string& path) { std::filesystem::remove(path); }, false},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // Mode 0644 is set explicitly so that 0444 really takes a bit away, whatever the umask.
        writeFile(dir.file("items"), "# Aaa/\r\n");
        ::chmod(dir.file("items").c_str(), 0644);
        // A modification time well in the past, so a rewrite shows even on a
        // coarse clock.
        std::filesystem::last_write_time(dir.file("items"), std::filesystem::file_time_type::clock::now()
                                                                - std::chrono::hours(24));
        // Built after the setup and before the change, since the state found here is the baseline.
        InputsUnchanged inputs({dir.file("items")});
        c.change(dir.file("items"));
        EXPECT_EQ(static_cast<bool>(inputs.unchanged()), c.stillUnchanged);
    }
}

TEST(InputsUnchanged, AMissingInputMustStayMissing)
{
    TempDir dir;
    InputsUnchanged inputs({dir.file("Names.txt")});
    EXPECT_TRUE(inputs.unchanged());
    // An empty file differs from none.
    writeFile(dir.file("Names.txt"), "");
    EXPECT_FALSE(inputs.unchanged());
}

TEST(ContentsKept, EveryContentNeedsAFileOfItsOwn)
{
    TempDir dir;
    writeFile(dir.file("a"), "same");
    writeFile(dir.file("b"), "same");
    writeFile(dir.file("c.old"), "old");
    // The listed c.old may vanish. Renaming a keeps two files holding "same"; removing b leaves
    // one for two contents, which fails.
    ContentsKept contents(dir.path(), {"c.old"});
    std::filesystem::rename(dir.file("a"), dir.file("a.old"));
    std::filesystem::remove(dir.file("c.old"));
    EXPECT_TRUE(contents.kept());
    std::filesystem::remove(dir.file("b"));
    EXPECT_FALSE(contents.kept());
}

} // namespace
} // namespace ombrix::test

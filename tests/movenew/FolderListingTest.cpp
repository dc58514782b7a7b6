/*
 * Checks which files a folder listing shows and when it looks at the disk. Setting the folder or
 * the pattern reads the folder at once; afterwards the names stay as they are until the next set
 * or a refresh. The tests change the folder behind the listing's back to make that visible.
 */
#include "support/FolderFixture.h"
#include "core/common/Failure.h"
#include "core/common/SystemCalls.h"
#include "core/movenew/FolderListing.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace ombrix;
using namespace ombrix::test;

namespace {

std::vector<std::string> listed(const std::string& folder, const std::string& pattern)
{
    FolderListing files(SystemCalls::real());
    // The pattern is set before the folder here; another test below sets it afterwards, and both
    // orders work.
    files.setPattern(pattern);
    files.setFolder(folder);
    EXPECT_EQ(files.count(), static_cast<int>(files.names().size()));
    return files.names();
}

} // namespace

TEST(FolderListing, ListsRegularVisibleFilesMatchingThePatternInCaseInsensitiveOrder)
{
    TempDir dir;
    buildFolder(dir.path(), {{"b.new", "1"}, {"A.NEW", "2"}, {"c.New", "3"}, {"C.txt", "4"}, {"noext", "5"},
                             {".hidden.new", "6"}, {"folder.new/", ""}, {"readonly.new", "7", true}});
    // The link matches *.new and points to a listed file, yet it must not appear, just as the
    // hidden file and the folder must not.
    ASSERT_EQ(::symlink("b.new", dir.file("link.new").c_str()), 0);

    EXPECT_EQ(listed(dir.path(), "*.new"), (std::vector<std::string>{"A.NEW", "b.new", "c.New", "readonly.new"}));
    // "*.*" also takes noext, which has no dot at all. C.txt follows c.New because case is
    // ignored.
    EXPECT_EQ(listed(dir.path(), "*.*"),
              (std::vector<std::string>{"A.NEW", "b.new", "c.New", "C.txt", "noext", "readonly.new"}));
    EXPECT_EQ(listed(dir.path() + "/", "*.TXT"), (std::vector<std::string>{"C.txt"}));
    EXPECT_EQ(listed(dir.path(), "*.old"), (std::vector<std::string>{}));
}

TEST(FolderListing, ReadsOnlyWhenTheFolderOrPatternIsSetOrWhenRefreshed)
{
    TempDir dir;
    buildFolder(dir.path(), {{"one.new", ""}});
    FolderListing files(SystemCalls::real());
    // A backslash at the end is accepted as a separator, as the slash is in the test above.
    files.setFolder(dir.path() + "\\");
    EXPECT_EQ(files.names(), (std::vector<std::string>{"one.new"}));

    buildFolder(dir.path(), {{"two.new", ""}});
    // Still one: the second file is on disk but has not been read.
    EXPECT_EQ(files.count(), 1);
    files.refresh();
    EXPECT_EQ(files.names(), (std::vector<std::string>{"one.new", "two.new"}));

    buildFolder(dir.path(), {{"three.old", ""}});
    // No refresh is needed: the new pattern alone finds the file just added.
    files.setPattern("*.old");
    EXPECT_EQ(files.names(), (std::vector<std::string>{"three.old"}));
}

TEST(FolderListing, AMissingFolderFailsWithPathNotFound)
{
    TempDir dir;
    buildFolder(dir.path(), {{"plain", ""}});
    // The last of these names a regular file as if it were a folder, and fails in the same way as
    // a missing one.
    for (const std::string& folder : {dir.file("missing"), dir.file("missing/deeper/"), dir.file("plain/")}) {
        SCOPED_TRACE(folder);
        FolderListing files(SystemCalls::real());
        try {
            files.setFolder(folder);
            ADD_FAILURE() << "no failure";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), ErrorKind::PathNotFound);
        }
        EXPECT_EQ(files.count(), 0);
    }
}

/*
 * Checks the file steps on which an install is built, against real files in a temporary folder:
 * reading and setting attributes, renaming and deleting. Attributes are a view of the permission
 * bits, so each case sets a mode, reads it as attributes, writes attributes and looks at the mode
 * again. Failures are compared by their kind, and the folder is compared as a whole where nothing
 * may have changed.
 */
#include "support/FolderFixture.h"
#include "core/common/Failure.h"
#include "core/common/SystemCalls.h"
#include "core/movenew/FileOperations.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

using namespace ombrix;
using namespace ombrix::test;

TEST(FileOperations, ReadOnlyMeansNoWriteBitAndTheAttributesSetThePermissions)
{
    SystemCalls& calls = SystemCalls::real();
    struct Case {
        mode_t before;
        int readAs;
        int set;
        mode_t after;
    };
    // ReadOnly clears all three write bits: 0666 becomes 0444. Without it only the owner's write
    // bit is added, so 0444 becomes 0644, not 0666. A file counts as read-only only when nobody
    // may write: 0464 has the group's bit and reads as Normal. Archive alone has no effect on the
    // mode.
    const Case cases[] = {
        {0644, FileAttributes::Normal, FileAttributes::ReadOnly | FileAttributes::Archive, 0444},
        {0666, FileAttributes::Normal, FileAttributes::ReadOnly | FileAttributes::Archive, 0444},
        {0755, FileAttributes::Normal, FileAttributes::ReadOnly, 0555},
        {0444, FileAttributes::ReadOnly, FileAttributes::Normal, 0644},
        {0400, FileAttributes::ReadOnly, FileAttributes::Normal, 0600},
        {0464, FileAttributes::Normal, FileAttributes::Normal, 0664},
        {0644, FileAttributes::Normal, FileAttributes::Archive, 0644},
    };
    TempDir dir;
    const std::string path = dir.file("f");
    writeFile(path, "x");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << std::oct << c.before << ", attributes set " << std::dec << c.set);
        // The mode is set with chmod because, unlike the mode given when a file is created, it is
        // not reduced by the umask.
        ASSERT_EQ(::chmod(path.c_str(), c.before), 0);
        EXPECT_EQ(fileAttributes(calls, path), c.readAs);
        EXPECT_EQ(isReadOnly(calls, path), c.readAs == FileAttributes::ReadOnly);
        setFileAttributes(calls, path, c.set);
        EXPECT_EQ(modeOf(path), c.after);
    }
}

TEST(FileOperations, RenameNeverReplacesAnExistingFile)
{
    SystemCalls& calls = SystemCalls::real();
    TempDir dir;
    buildFolder(dir.path(), {{"from", "new"}, {"to", "old"}, {"sub/", ""}});
    // A plain rename() would silently replace "to"; here the call must fail and keep both
    // contents.
    EXPECT_EQ(failureKind([&] { renameFile(calls, dir.file("from"), dir.file("to")); }), ErrorKind::PathFileAccess);
    EXPECT_EQ(failureKind([&] { renameFile(calls, dir.file("from"), dir.file("sub")); }), ErrorKind::PathFileAccess);
    EXPECT_EQ(describeFolder(dir.path()), describe({{"from", "new"}, {"to", "old"}, {"sub/", ""}}));

    renameFile(calls, dir.file("from"), dir.file("moved"));
    EXPECT_EQ(describeFolder(dir.path()), describe({{"moved", "new"}, {"to", "old"}, {"sub/", ""}}));
}

TEST(FileOperations, MissingFilesFailWithFileNotFound)
{
    SystemCalls& calls = SystemCalls::real();
    TempDir dir;
    buildFolder(dir.path(), {{"there", "x"}});
    EXPECT_EQ(failureKind([&] { renameFile(calls, dir.file("gone"), dir.file("other")); }), ErrorKind::FileNotFound);
    EXPECT_EQ(failureKind([&] { deleteFile(calls, dir.file("gone")); }), ErrorKind::FileNotFound);
    EXPECT_EQ(failureKind([&] { isReadOnly(calls, dir.file("gone")); }), ErrorKind::FileNotFound);
    EXPECT_EQ(failureKind([&] { setFileAttributes(calls, dir.file("gone"), FileAttributes::Normal); }),
              ErrorKind::FileNotFound);
    // A missing folder on the way is told apart from a missing file in an existing folder.
    EXPECT_EQ(failureKind([&] { deleteFile(calls, dir.file("nofolder/gone")); }), ErrorKind::PathNotFound);

    deleteFile(calls, dir.file("there"));
    EXPECT_FALSE(fileExists(dir.file("there")));
}

/*
 * Checks how an output path is built beside an input file, and how a typed path with a drive
 * letter or backslashes becomes a native one.
 */
#include "core/common/Failure.h"
#include "core/common/FilePaths.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace ombrix;

TEST(FilePaths, SiblingOutputPath)
{
    struct Case {
        const char* input;
        const char* output;
    };
    // The folder part ends at the last separator of either kind, so a path may mix them; with no
    // separator the output name stands alone.
    const Case cases[] = {
        {"C:\\DATA\\TREES.ITM", "C:\\DATA\\Names.txt"},
        {"/home/u/trees.itm", "/home/u/Names.txt"},
        {"/home/u\\sub/trees", "/home/u\\sub/Names.txt"},
        {"trees.itm", "Names.txt"},
        {"C:\\", "C:\\Names.txt"},
        {"", "Names.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(siblingOutputPath(c.input, "Names.txt"), c.output);
    }
    EXPECT_EQ(folderPartLength("a/b\\c"), 4u);
    EXPECT_EQ(folderPartLength("abc"), 0u);
}

TEST(FilePaths, NativePath)
{
    struct Case {
        const char* typed;
        const char* native;
    };
    const Case cases[] = {
        {"C:\\", "/"},
        {"C:\\DATA\\TREES.ITM", "/DATA/TREES.ITM"},
        {"c:/data", "/data"},
        {"/tmp/x y/é", "/tmp/x y/é"},
        {"rel\\file", "rel/file"},
        {"file", "file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(nativePath(c.typed), c.native);
    }
    {
        // The tests' own stand-in for the root folder.
        const test::DriveFolder drive;
        EXPECT_EQ(nativePath("C:\\"), drive.path() + "/");
        EXPECT_EQ(nativePath("c:/data\\x"), drive.path() + "/data/x");
    }
    EXPECT_EQ(nativePath("C:\\"), "/");
    for (const char* bad : {"a*b", "a?", "x\"y", "<", ">", "a|b"}) {
        SCOPED_TRACE(bad);
        try {
            // A character not allowed in file names must throw, so reaching the next line is the
            // failure.
            nativePath(bad);
            ADD_FAILURE();
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), ErrorKind::BadFileName);
        }
    }
}

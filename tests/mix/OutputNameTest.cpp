/*
 * Checks, from a table of paths, that an output name keeps the folder and stem of its input and
 * gets a new ending.
 */
#include "core/mix/OutputName.h"

#include <gtest/gtest.h>

using namespace ombrix;

TEST(OutputName, NamesBesideTheInput)
{
    struct Case {
        const char* path;
        const char* output;
    };
    // Only a dot after the last separator starts an ending, and the last such dot counts:
    // TREES.V2.ITM becomes TREES.new. An ending that itself ends in "new", in any case, gives
    // .now, so RENEW does too.
    const Case cases[] = {
        {"C:\\DATA\\TREES.ITM", "C:\\DATA\\TREES.new"},
        {"C:\\DATA\\TREES", "C:\\DATA\\TREES.new"},
        {"C:\\DATA\\TREES.NEW", "C:\\DATA\\TREES.now"},
        {"C:\\DATA\\trees.new", "C:\\DATA\\trees.now"},
        {"C:\\DATA\\TREES.V2.ITM", "C:\\DATA\\TREES.new"},
        {"C:\\DATA\\TREES.RENEW", "C:\\DATA\\TREES.now"},
        {"C:\\MY.DIR\\TREES", "C:\\MY.DIR\\TREES.new"},
        {"TREES.ITM", "TREES.new"},
        // Both separators end the folder part.
        {"/home/ann/MY.DIR/TREES", "/home/ann/MY.DIR/TREES.new"},
        {"/home/ann\\data.v1/trees.New", "/home/ann\\data.v1/trees.now"},
        {"C:\\DATA\\TREES.", "C:\\DATA\\TREES.new"},
        {"C:\\DATA\\.new", "C:\\DATA\\.now"},
        {"C:\\DATA\\NEW", "C:\\DATA\\NEW.new"},
        {"C:\\DATA\\", "C:\\DATA\\.new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(makeOutputName(c.path), c.output);
    }
}

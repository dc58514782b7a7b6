#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>

// The main of the cores' tests. Their programs link no window toolkit, so a
// core test that reaches for a window does not link; the application object
// is QtCore's own, the one the message catalogue's translation asks for.
int main(int argc, char** argv)
{
    setenv("LANG", "C.UTF-8", 0);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include "common/ProgramStyle.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv)
{
    // Test discovery runs this binary without the test environment.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ombrix::setUpProgramLook(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

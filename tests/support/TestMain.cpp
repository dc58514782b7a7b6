#include <gtest/gtest.h>

#include "windows/common/ProgramStyle.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>

int main(int argc, char** argv)
{
    // Test discovery runs this binary without the test environment; and the
    // one property CTest passes cannot carry two variables.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("LANG", "C.UTF-8", 0);
    // What the tests remember (paths, the file dialog's folder) stays out of
    // the user's own configuration.
    const QTemporaryDir settingsHome;
    setenv("XDG_CONFIG_HOME", settingsHome.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    ombrix::setUpProgramLook(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

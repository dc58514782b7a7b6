#include <gtest/gtest.h>

#include "windows/common/ProgramStyle.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    // Test discovery runs this binary without the test environment; and the
    // one property CTest passes cannot carry two variables.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("LANG", "C.UTF-8", 0);
    // The headless screen large enough for every window at twice the scale
    // too (1600 x 1600 pixels, 800 x 800 at QT_SCALE_FACTOR=2, the size of
    // the default headless screen): the windows stand where they are placed
    // and need not move to fit.
    const QTemporaryDir screenFolder;
    if (std::string_view(std::getenv("QT_QPA_PLATFORM")) == "offscreen") {
        const std::string config = screenFolder.path().toStdString() + "/screen.json";
        if (FILE* file = std::fopen(config.c_str(), "w")) {
            std::fputs(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1600, "height": 1600,)"
                       R"( "logicalDpi": 96, "dpr": 1}]})",
                       file);
            std::fclose(file);
            setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
        }
    }
    // What the tests remember (paths, the file dialog's folder) stays out of
    // the user's own configuration.
    const QTemporaryDir settingsHome;
    setenv("XDG_CONFIG_HOME", settingsHome.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    ombrix::setUpProgramLook(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

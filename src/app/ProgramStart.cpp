#include "app/ProgramStart.h"

#include "app/FontConfiguration.h"
#include "app/LauncherWindow.h"
#include "common/ProgramStyle.h"

#include <QApplication>

namespace ombrix {

int runProgram(int argc, char** argv, const std::function<void(QApplication&)>& beforeLauncher)
{
    loadFontConfiguration();
    QApplication app(argc, argv);
    setUpProgramLook(app);
    if (beforeLauncher)
        beforeLauncher(app);
    LauncherWindow launcher;
    launcher.show();
    return app.exec();
}

} // namespace ombrix

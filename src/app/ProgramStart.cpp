/*
 * Starts the program in a fixed order: the platform comes before QApplication, which reads it when
 * made, and the launcher after, since widgets need an application; being declared later, it is
 * also destroyed first.
 */
#include "app/ProgramStart.h"

#include "app/FontConfiguration.h"
#include "app/LauncherWindow.h"
#include "app/PlatformChoice.h"
#include "common/ProgramStyle.h"

#include <QApplication>
#include <QFile>

namespace ombrix {

int runProgram(int argc, char** argv, const std::string& openPath,
               const std::function<void(QApplication&)>& beforeLauncher)
{
    choosePlatform();
    loadFontConfiguration();
    QApplication app(argc, argv);
    setUpProgramLook(app);
    if (beforeLauncher)
        beforeLauncher(app);
    LauncherWindow launcher;
    if (!openPath.empty())
        launcher.openFile(QFile::decodeName(openPath.c_str()));
    launcher.show();
    return app.exec();
}

} // namespace ombrix

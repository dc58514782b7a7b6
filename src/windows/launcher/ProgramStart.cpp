/*
 * Runs the program from platform choice to event loop, in an order that Qt and fontconfig depend
 * on.
 */
#include "windows/launcher/ProgramStart.h"

#include "windows/launcher/FontConfiguration.h"
#include "windows/launcher/LauncherWindow.h"
#include "windows/launcher/PlatformChoice.h"
#include "windows/common/ProgramStyle.h"

#include <QApplication>
#include <QFile>

namespace ombrix {

int runProgram(int argc, char** argv, const std::string& openPath,
               const std::function<void(QApplication&)>& beforeLauncher)
{
    // Qt reads QT_QPA_PLATFORM while QApplication is constructed, so a later choice would have no
    // effect.
    choosePlatform();
    loadFontConfiguration();
    QApplication app(argc, argv);
    setUpProgramLook(app);
    if (beforeLauncher)
        beforeLauncher(app);
    // Declared after app, so it is destroyed first: widgets must not outlive the application.
    LauncherWindow launcher;
    if (!openPath.empty())
        launcher.openFile(QFile::decodeName(openPath.c_str()));
    launcher.show();
    return app.exec();
}

} // namespace ombrix

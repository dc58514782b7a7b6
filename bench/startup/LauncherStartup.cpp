#include "app/LauncherWindow.h"
#include "common/ProgramStyle.h"
#include "startup/ExposeStamp.h"

#include <QApplication>

// The program's start as its main() does it, with the first exposure of the
// launcher window stamped.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ombrix::bench::stampFirstExposure(app);
    ombrix::setUpProgramLook(app);
    ombrix::LauncherWindow launcher;
    launcher.show();
    return app.exec();
}

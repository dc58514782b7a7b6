#include "app/LauncherWindow.h"
#include "common/ProgramStyle.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ombrix::setUpProgramLook(app);
    ombrix::LauncherWindow launcher;
    launcher.show();
    return app.exec();
}

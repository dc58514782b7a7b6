#include "startup/ExposeStamp.h"

#include <QApplication>
#include <QWidget>

// What start-up is set beside: a Qt program that shows one empty window.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ombrix::bench::stampFirstExposure(app);
    QWidget window;
    window.resize(497, 251);
    window.show();
    return app.exec();
}

#include "windows/launcher/ProgramStart.h"
#include "startup/ExposeStamp.h"

#include <QApplication>

// The program's start as its main() does it, with the first exposure of the
// launcher window stamped.
int main(int argc, char** argv) { return ombrix::runProgram(argc, argv, {}, ombrix::bench::stampFirstExposure); }

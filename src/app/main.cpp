#include "app/ProgramStart.h"

int main(int argc, char** argv) { return ombrix::runProgram(argc, argv); }

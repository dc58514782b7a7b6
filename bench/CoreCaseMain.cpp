// The child side of a core case: one run of one tool's core on a corpus, its
// time printed in nanoseconds. It links the cores alone, no window code.
#include "ToolCases.h"

#include <cstdio>
#include <string>

using namespace ombrix::bench;

int main(int argc, char** argv)
{
    if (argc != 5 || std::string(argv[1]) != "--child") {
        std::fprintf(stderr, "usage: %s --child CASE SIZE ROOT (SIZE small, large or \"large UTF-8\")\n", argv[0]);
        return 2;
    }
    const ToolCase* toolCase = findToolCase(argv[2]);
    if (!toolCase) {
        std::fprintf(stderr, "no case %s\n", argv[2]);
        return 2;
    }
    return timeOneRun(*toolCase, argv[3], argv[4]);
}

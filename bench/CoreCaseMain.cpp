// The child side of a core case: one run of one tool's core on a corpus, its
// time printed in nanoseconds. It links the cores alone, no window code.
#include "ToolCases.h"
#include "support/BenchClock.h"

#include <cstdio>
#include <exception>
#include <string>

using namespace ombrix::bench;

int main(int argc, char** argv)
{
    if (argc != 5 || std::string(argv[1]) != "--child") {
        std::fprintf(stderr, "usage: %s --child CASE small|large ROOT\n", argv[0]);
        return 2;
    }
    const std::string name = argv[2];
    const std::string size = argv[3];
    const ToolCase* toolCase = findToolCase(name);
    if (!toolCase) {
        std::fprintf(stderr, "no case %s\n", name.c_str());
        return 2;
    }
    const CorpusLayout corpus = size == "large" ? CorpusLayout::large(argv[4]) : CorpusLayout::small(argv[4]);
    try {
        BenchClock::begin();
        toolCase->run(corpus);
        std::printf("%lld\n", BenchClock::elapsedNs());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s on the %s corpus: %s\n", name.c_str(), size.c_str(), failure.what());
        return 1;
    }
    return 0;
}

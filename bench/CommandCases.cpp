/*
 * Pairs commands of the program with the gawk arguments for the same job, as functions that wait
 * for a corpus, so that one list serves every corpus size.
 */
#include "CommandCases.h"

#include "PeerArguments.h"

#ifndef OMBRIX_PROGRAM
#error "OMBRIX_PROGRAM names the program built beside the benchmarks"
#endif

namespace ombrix::bench {

std::string programPath() { return OMBRIX_PROGRAM; }

std::vector<CommandCase> commandCases()
{
    using Words = std::vector<std::string>;
    // The words start at the subcommand; the caller puts the program's path or gawk in front.
    return {
        {"names straight list",
         [](const CorpusLayout& corpus) { return Words{"names", "--straight-list", corpus.itemsFile()}; },
         namesStraightPeer},
        {"names two columns", [](const CorpusLayout& corpus) { return Words{"names", corpus.itemsFile()}; },
         namesTwoColumnPeer},
        {"pick ascending",
         [](const CorpusLayout& corpus) {
             // Both sides get the same numbers file, so the ratio compares one selection.
             return Words{"pick", "--numbers-file", corpus.rangeNumbers(), corpus.itemsFile()};
         },
         [](const CorpusLayout& corpus) { return pickPeer(corpus.rangeNumbers(), corpus.itemsFile()); }},
        {"twocol", [](const CorpusLayout& corpus) { return Words{"twocol", corpus.report()}; }, twoColPeer},
        {"mix", [](const CorpusLayout& corpus) { return Words{"mix", corpus.donor(), corpus.recipient()}; }, mixPeer},
    };
}

} // namespace ombrix::bench

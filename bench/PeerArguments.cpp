/*
 * Builds gawk's argument lists, with options and scripts first and the input files last.
 */
#include "PeerArguments.h"

#ifndef OMBRIX_BENCH_PEERS
#error "OMBRIX_BENCH_PEERS names the folder of the gawk peers"
#endif

namespace ombrix::bench {

namespace {
// Set during static initialisation, so no other file's static initialiser may call these
// functions.
const std::string kPeers = OMBRIX_BENCH_PEERS;
}

std::vector<std::string> namesStraightPeer(const CorpusLayout& corpus)
{
    return {"-v", "format=1", "-f", kPeers + "/twocolumn.awk", "-f", kPeers + "/names.awk", corpus.itemsFile()};
}

std::vector<std::string> namesTwoColumnPeer(const CorpusLayout& corpus)
{
    // per=60 matches the "60" that the timed names run passes.
    return {"-v",           "format=2", "-v", "per=60", "-f", kPeers + "/twocolumn.awk",
            "-f",           kPeers + "/names.awk", corpus.itemsFile()};
}

std::vector<std::string> pickPeer(const std::string& numbersFile, const std::string& itemsFile)
{
    // gawk reads its files in order, so the numbers come before the items they select.
    return {"-f", kPeers + "/pick.awk", numbersFile, itemsFile};
}

std::vector<std::string> twoColPeer(const CorpusLayout& corpus)
{
    return {"-v", "per=60", "-f", kPeers + "/twocolumn.awk", "-f", kPeers + "/twocol.awk", corpus.report()};
}

std::vector<std::string> mixPeer(const CorpusLayout& corpus)
{
    return {"-v", "remainder=" + corpus.folder + "/peer-remainder.out", "-f", kPeers + "/mix.awk", corpus.donor(),
            corpus.recipient()};
}

} // namespace ombrix::bench

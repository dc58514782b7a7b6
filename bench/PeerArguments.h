#pragma once

#include "corpus/CorpusLayout.h"

#include <string>
#include <vector>

namespace ombrix::bench {

// gawk's arguments for the peer of each tool (bench/peers), on a corpus.
std::vector<std::string> namesStraightPeer(const CorpusLayout& corpus);
std::vector<std::string> namesTwoColumnPeer(const CorpusLayout& corpus);
std::vector<std::string> pickPeer(const std::string& numbersFile, const std::string& itemsFile);
std::vector<std::string> twoColPeer(const CorpusLayout& corpus);
std::vector<std::string> mixPeer(const CorpusLayout& corpus);

} // namespace ombrix::bench

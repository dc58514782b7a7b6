#include "ToolCases.h"

#include "common/ChannelTable.h"
#include "names/NamesList.h"

#include <stdexcept>

#ifndef OMBRIX_BENCH_PEERS
#error "OMBRIX_BENCH_PEERS names the folder of the gawk peers"
#endif

namespace ombrix::bench {

namespace {

const std::string kPeers = OMBRIX_BENCH_PEERS;

// Names as its window runs it: the list, then everything handed to the system.
void runNames(const CorpusLayout& corpus, int format)
{
    ChannelTable channels;
    NamesList list;
    list.write(channels, corpus.itemsFile(), format, 60);
    channels.flushAll();
    channels.closeAll();
}

std::vector<std::string> itemsFile(const CorpusLayout& corpus) { return {corpus.itemsFile()}; }

} // namespace

std::vector<ToolCase> toolCases()
{
    std::vector<ToolCase> cases;

    ToolCase names;
    names.tool = "Names";
    names.floorInputs = itemsFile;
    names.ioTargets = true;

    names.name = "names straight list";
    names.run = [](const CorpusLayout& corpus) { runNames(corpus, NamesList::StraightList); };
    names.peerArguments = [](const CorpusLayout& corpus) {
        return std::vector<std::string>{"-v", "format=1", "-f", kPeers + "/twocolumn.awk", "-f",
                                        kPeers + "/names.awk", corpus.itemsFile()};
    };
    cases.push_back(names);

    names.name = "names two columns";
    names.run = [](const CorpusLayout& corpus) { runNames(corpus, NamesList::TwoColumn); };
    names.peerArguments = [](const CorpusLayout& corpus) {
        return std::vector<std::string>{"-v", "format=2", "-v", "per=60", "-f", kPeers + "/twocolumn.awk", "-f",
                                        kPeers + "/names.awk", corpus.itemsFile()};
    };
    cases.push_back(names);

    return cases;
}

const ToolCase* findToolCase(const std::string& name)
{
    static const std::vector<ToolCase> cases = toolCases();
    for (const ToolCase& c : cases)
        if (c.name == name)
            return &c;
    return nullptr;
}

} // namespace ombrix::bench

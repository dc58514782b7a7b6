#include "ToolCases.h"

#include "PeerArguments.h"
#include "WindowCases.h"

#include "common/ChannelTable.h"
#include "common/Messages.h"
#include "corpus/CorpusGenerator.h"
#include "mix/MixMerge.h"
#include "mix/MixReport.h"
#include "movenew/FolderListing.h"
#include "movenew/MoveNewDisplay.h"
#include "movenew/MoveNewRun.h"
#include "names/NamesList.h"
#include "pick/PickReport.h"
#include "pick/PickSelection.h"
#include "support/BenchClock.h"
#include "twocol/TwoColReport.h"


#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace ombrix::bench {

namespace {

// Names as its window runs it: the list, then everything handed to the system.
void runNames(const CorpusLayout& corpus, int format)
{
    ChannelTable channels;
    NamesList list;
    list.write(channels, corpus.itemsFile(), format, 60);
    channels.flushAll();
    channels.closeAll();
}

void runTwoCol(const CorpusLayout& corpus)
{
    ChannelTable channels;
    TwoColReport report;
    report.writeHeading(channels, corpus.report(), "Selected names", 60);
    report.readNameLines();
    report.writeClosingLines();
    channels.flushAll();
    channels.closeAll();
}

// The window lists each replaced name; alone, the core's report only counts.
class CountedOverwrites : public MixReport {
public:
    void addOverwritten(const std::string&) override { ++count; }
    void message(const RunMessage& message) override { Messages::report(message); }
    int count = 0;
};

void runMix(const CorpusLayout& corpus)
{
    ChannelTable channels;
    CountedOverwrites report;
    MixMerge mix(channels, report);
    mix.start();
    mix.openDonor(corpus.donor());
    mix.openRecipient(corpus.recipient());
    mix.openOutputs();
    mix.copyHeadings();
    mix.merge();
    mix.copyRemainder();
    channels.flushAll();
    channels.closeAll();
}

// Every FILE exists, so the choose-target question never comes.
class CountedRows : public MoveNewDisplay {
public:
    void appendRow(List, const std::string&) override { ++rows; }
    void clearRows(List) override {}
    void message(const RunMessage&) override {}
    std::string chooseTarget(const TargetQuestion& question) override { return question.baseName; }
    int rows = 0;
};

// The folder is made afresh for each run, since a run changes it; making it
// and removing it afterwards are outside the time taken.
class MoveNewFolder {
public:
    explicit MoveNewFolder(const CorpusLayout& corpus)
        : m_path(corpus.folder + "/movenew-" + std::to_string(::getpid()))
    {
        CorpusGenerator(static_cast<std::uint64_t>(corpus.items)).makeMoveNewFolder(m_path, corpus.moveNewFiles());
    }
    ~MoveNewFolder() { std::filesystem::remove_all(m_path); }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// The window lists each item taken; alone, the core's report only counts and
// passes messages to the message interface.
class CountedEntries : public PickReport {
public:
    void addListEntry(std::string_view) override { ++entries; }
    void message(const RunMessage& message) override { Messages::report(message); }
    int entries = 0;
};

// A Pick selection as the window makes it: the Items file and Pikitems, in
// file mode the numbers file, the head, the numbers, everything handed to
// the system and the files closed.
void runPick(const CorpusLayout& corpus, const std::string& numberLine, const std::string& numbersFile)
{
    ChannelTable channels;
    CountedEntries report;
    PickSelection selection(channels, report);
    selection.openItemsFile(corpus.itemsFile());
    if (!numbersFile.empty())
        selection.openNumbersFile(numbersFile);
    selection.writeHead();
    if (numbersFile.empty())
        selection.takeNumberLine(numberLine);
    else
        selection.takeNumbersFile();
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
    names.peerArguments = namesStraightPeer;
    cases.push_back(names);

    names.name = "names two columns";
    names.run = [](const CorpusLayout& corpus) { runNames(corpus, NamesList::TwoColumn); };
    names.peerArguments = namesTwoColumnPeer;
    cases.push_back(names);

    ToolCase pick;
    pick.tool = "Pick";
    pick.floorInputs = itemsFile;

    pick.name = "pick ascending";
    pick.run = [](const CorpusLayout& corpus) { runPick(corpus, corpus.allItemsRange(), ""); };
    pick.peerArguments = [](const CorpusLayout& corpus) { return pickPeer(corpus.rangeNumbers(), corpus.itemsFile()); };
    pick.ioTargets = true;
    cases.push_back(pick);

    pick.ioTargets = false;
    pick.relativeTo = "pick ascending";
    pick.relativeLimit = 2;
    pick.name = "pick descending";
    pick.run = [](const CorpusLayout& corpus) { runPick(corpus, "", corpus.descendingNumbers()); };
    pick.peerArguments = [](const CorpusLayout& corpus) {
        return pickPeer(corpus.descendingNumbers(), corpus.itemsFile());
    };
    cases.push_back(pick);

    pick.name = "pick random";
    pick.run = [](const CorpusLayout& corpus) { runPick(corpus, "", corpus.randomNumbers()); };
    pick.peerArguments = [](const CorpusLayout& corpus) { return pickPeer(corpus.randomNumbers(), corpus.itemsFile()); };
    cases.push_back(pick);

    ToolCase twocol;
    twocol.name = "twocol";
    twocol.tool = "TwoCol";
    twocol.run = runTwoCol;
    twocol.floorInputs = [](const CorpusLayout& corpus) { return std::vector<std::string>{corpus.report()}; };
    twocol.peerArguments = twoColPeer;
    twocol.ioTargets = true;
    cases.push_back(twocol);

    ToolCase mix;
    mix.name = "mix";
    mix.tool = "Mix";
    mix.run = runMix;
    mix.floorInputs = [](const CorpusLayout& corpus) {
        return std::vector<std::string>{corpus.donor(), corpus.recipient()};
    };
    mix.peerArguments = mixPeer;
    mix.ioTargets = true;
    cases.push_back(mix);

    ToolCase movenew;
    movenew.name = "movenew";
    movenew.tool = "MoveNew";
    movenew.run = [](const CorpusLayout& corpus) {
        MoveNewFolder folder(corpus);
        FolderListing files;
        CountedRows display;
        MoveNewRun run(files, display);
        BenchClock::restart();
        run.run(folder.path());
        BenchClock::stop();
    };
    cases.push_back(movenew);

    for (ToolCase& window : windowCases())
        cases.push_back(std::move(window));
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

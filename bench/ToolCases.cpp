#include "ToolCases.h"

#include "PeerArguments.h"

#include "core/common/RunContext.h"
#include "corpus/CorpusGenerator.h"
#include "core/mix/MixReport.h"
#include "core/mix/MixRun.h"
#include "core/movenew/FolderListing.h"
#include "core/movenew/MoveNewReport.h"
#include "core/movenew/MoveNewRun.h"
#include "core/names/NamesRun.h"
#include "core/pick/PickReport.h"
#include "core/pick/PickRun.h"
#include "support/BenchClock.h"
#include "core/twocol/TwoColRun.h"

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace ombrix::bench {

namespace {

// What a window would show, kept only to tell a failed run; a window lists
// its rows, alone the core's report only counts them.
template <typename Report>
class QuietReport : public Report {
public:
    void message(const RunMessage& message) override { m_last = message; }
    void check(bool succeeded) const
    {
        if (!succeeded)
            throw std::runtime_error("the run failed: " + m_last.text());
    }
    int rows = 0;

private:
    RunMessage m_last;
};

class QuietMix : public QuietReport<MixReport> {
public:
    void addOverwritten(const std::string&) override { ++rows; }
};

// Every FILE exists, so the choose-target question never comes.
class QuietMoveNew : public QuietReport<MoveNewReport> {
public:
    void appendRow(List, const std::string&) override { ++rows; }
    void clearRows(List) override {}
    std::string chooseTarget(const TargetQuestion& question) override { return question.baseName; }
};

class QuietPick : public QuietReport<PickReport> {
public:
    void addListEntry(std::string_view) override { ++rows; }
};

// Each tool's whole run, as its OK button (or Enter and Finish) starts it.
void runNames(const CorpusLayout& corpus, bool straightList)
{
    RunContext context;
    QuietReport<NamesRunReport> report;
    report.check(NamesRun(context, report).run({corpus.itemsFile(), straightList, "60"}) == RunOutcome::Succeeded);
}

void runTwoCol(const CorpusLayout& corpus)
{
    RunContext context;
    QuietReport<TwoColRunReport> report;
    report.check(TwoColRun(context, report).run({corpus.report()}) == RunOutcome::Succeeded);
}

void runMix(const std::string& donor, const std::string& recipient)
{
    RunContext context;
    QuietMix report;
    report.check(MixRun(context, report).run({donor, recipient}) == RunOutcome::Succeeded);
}

// The folder is made afresh for each run, since a run changes it; making it
// and removing it afterwards are outside the time taken.
class MoveNewFolder {
public:
    // The process id keeps two benchmark processes on one corpus out of each other's folder.
    explicit MoveNewFolder(const CorpusLayout& corpus)
        : m_path(corpus.folder + "/movenew-" + std::to_string(::getpid()))
    {
        CorpusGenerator(static_cast<std::uint64_t>(corpus.items)).makeMoveNewFolder(m_path, corpus.moveNewFiles());
    }
    // Also runs when check throws, since timeOneRun catches the exception and the stack unwinds.
    ~MoveNewFolder() { std::filesystem::remove_all(m_path); }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// A keyboard selection of one typed line, or a numbers file.
void runPick(const CorpusLayout& corpus, const std::string& numberLine, const std::string& numbersFile)
{
    QuietPick report;
    PickRun pick(RunContext{}, report);
    const RunOutcome outcome = numbersFile.empty() ? pick.runKeyboard(corpus.itemsFile(), {numberLine})
                                                   : pick.runNumbersFile(corpus.itemsFile(), numbersFile);
    report.check(outcome == RunOutcome::Succeeded);
}

std::vector<std::string> itemsFile(const CorpusLayout& corpus) { return {corpus.itemsFile()}; }

std::function<std::vector<std::string>(const CorpusLayout&)> outputNamed(const std::string& name)
{
    return [name](const CorpusLayout& corpus) { return std::vector<std::string>{corpus.folder + "/" + name}; };
}

// An earlier file under each output's name, where the case asks for one,
// outside the time taken (new outputs are removed by the benchmark before
// it starts the run: removedBeforeRun).
void prepareOutputs(const ToolCase& toolCase, const CorpusLayout& corpus)
{
    if (!toolCase.outputs || !toolCase.earlierOutputs)
        return;
    for (const std::string& path : toolCase.outputs(corpus)) {
        if (!std::filesystem::exists(path)) {
            std::FILE* file = std::fopen(path.c_str(), "wb");
            if (!file)
                throw std::runtime_error("cannot write " + path);
            std::fputs("an earlier output\r\n", file);
            std::fclose(file);
        }
    }
}

} // namespace

std::vector<std::string> removedBeforeRun(const ToolCase& toolCase, const CorpusLayout& corpus)
{
    if (!toolCase.outputs || toolCase.earlierOutputs)
        return {};
    return toolCase.outputs(corpus);
}

std::vector<ToolCase> toolCases()
{
    std::vector<ToolCase> cases;

    ToolCase names;
    names.tool = "Names";
    names.floorInputs = itemsFile;
    names.ioTargets = true;
    names.longLine = true;
    names.outputs = outputNamed("Names.txt");

    names.name = "names straight list";
    names.run = [](const CorpusLayout& corpus) { runNames(corpus, true); };
    names.peerArguments = namesStraightPeer;
    cases.push_back(names);

    names.name = "names two columns";
    names.run = [](const CorpusLayout& corpus) { runNames(corpus, false); };
    names.peerArguments = namesTwoColumnPeer;
    cases.push_back(names);

    ToolCase pick;
    pick.tool = "Pick";
    pick.floorInputs = itemsFile;
    pick.outputs = outputNamed("Pikitems");

    pick.name = "pick ascending";
    pick.run = [](const CorpusLayout& corpus) { runPick(corpus, corpus.allItemsRange(), ""); };
    pick.peerArguments = [](const CorpusLayout& corpus) { return pickPeer(corpus.rangeNumbers(), corpus.itemsFile()); };
    pick.ioTargets = true;
    pick.longLine = true;
    cases.push_back(pick);

    pick.ioTargets = false;
    pick.longLine = false;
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

    // The largest output: what syncing its data before it replaces an
    // earlier Pikitems costs, beside the same run making a new one.
    pick.name = "pick ascending, earlier output";
    pick.run = [](const CorpusLayout& corpus) { runPick(corpus, corpus.allItemsRange(), ""); };
    pick.peerArguments = nullptr;
    pick.floorInputs = nullptr;
    pick.relativeTo.clear();
    pick.relativeLimit = 0;
    pick.earlierOutputs = true;
    cases.push_back(pick);

    ToolCase twocol;
    twocol.name = "twocol";
    twocol.tool = "TwoCol";
    twocol.run = runTwoCol;
    twocol.floorInputs = [](const CorpusLayout& corpus) { return std::vector<std::string>{corpus.report()}; };
    twocol.peerArguments = twoColPeer;
    twocol.ioTargets = true;
    twocol.longLine = true;
    twocol.outputs = outputNamed("TwoCol.txt");
    cases.push_back(twocol);

    ToolCase mix;
    mix.name = "mix";
    mix.tool = "Mix";
    mix.run = [](const CorpusLayout& corpus) { runMix(corpus.donor(), corpus.recipient()); };
    mix.floorInputs = [](const CorpusLayout& corpus) {
        return std::vector<std::string>{corpus.donor(), corpus.recipient()};
    };
    mix.peerArguments = mixPeer;
    mix.ioTargets = true;
    mix.longLine = true;
    mix.outputs = [](const CorpusLayout& corpus) {
        return std::vector<std::string>{corpus.folder + "/donor.new", corpus.folder + "/recip.new"};
    };
    cases.push_back(mix);

    // Two earlier outputs, each synced before it is replaced, the first
    // kept under a hidden name until the second is in place.
    mix.name = "mix, earlier outputs";
    mix.peerArguments = nullptr;
    mix.floorInputs = nullptr;
    mix.ioTargets = false;
    mix.earlierOutputs = true;
    mix.longLine = false;
    cases.push_back(mix);

    // The same count of names replaced in a short merge: what the window's
    // list costs shows most here.
    ToolCase shortMix;
    shortMix.name = "mix short items";
    shortMix.tool = "Mix";
    shortMix.run = [](const CorpusLayout& corpus) { runMix(corpus.shortDonor(), corpus.shortRecipient()); };
    shortMix.outputs = [](const CorpusLayout& corpus) {
        return std::vector<std::string>{corpus.folder + "/donor-short.new", corpus.folder + "/recip-short.new"};
    };
    cases.push_back(shortMix);

    ToolCase movenew;
    movenew.name = "movenew";
    movenew.tool = "MoveNew";
    // Every check is made before the first file is touched, so the run holds
    // the folder's listing and its plan for every file at once.
    movenew.memoryNote = "not flat by design, the listing and the plan hold every file of the folder";
    movenew.run = [](const CorpusLayout& corpus) {
        MoveNewFolder folder(corpus);
        RunContext context;
        FolderListing files(context.systemCalls());
        QuietMoveNew display;
        MoveNewRun run(context, files, display);
        BenchClock::restart();
        const MoveNewRun::Ending outcome = run.run(folder.path());
        BenchClock::stop();
        display.check(outcome == MoveNewRun::Ending::Installed);
    };
    cases.push_back(movenew);

    return cases;
}

int timeOneRun(const ToolCase& toolCase, const std::string& size, const std::string& root)
{
    const CorpusLayout corpus = CorpusLayout::named(size, root);
    try {
        prepareOutputs(toolCase, corpus);
        BenchClock::begin();
        toolCase.run(corpus);
        std::printf("%lld\n", BenchClock::elapsedNs());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s on the %s corpus: %s\n", toolCase.name.c_str(), size.c_str(), failure.what());
        return 1;
    }
    return 0;
}

const ToolCase* findToolCase(const std::string& name)
{
    // Static and never changed, so the returned pointer stays valid until the process exits. An
    // unknown name gives null, which the caller must test.
    static const std::vector<ToolCase> cases = toolCases();
    for (const ToolCase& c : cases)
        if (c.name == name)
            return &c;
    return nullptr;
}

} // namespace ombrix::bench

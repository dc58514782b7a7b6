#include "CommandCases.h"
#include "ToolCases.h"
#include "WindowCases.h"
#include "windows/common/Messages.h"
#include "windows/common/ProgramStyle.h"
#include "support/ChildProcess.h"
#include "support/ParallelCheck.h"

#include <QApplication>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace ombrix::bench;

namespace {

struct Options {
    std::string root;
    int runs = 5;
    std::string only;
    // An X server for start-up on a real display (":N"); empty: offscreen only.
    std::string display;
    // A D-Bus session whose AT-SPI bus is up, for the windows on the X server.
    std::string sessionBus;
};

struct Figures {
    double ms = 0;
    long peakKb = 0;
    bool failed = false;
};

struct CaseResult {
    Figures tool;
    std::optional<Figures> floor;
    std::optional<Figures> readWrite;
    std::optional<Figures> peer;
    // A window case's core alone, run in the same rounds.
    std::optional<Figures> core;
    double inputMb = 0;
};

std::string selfPath()
{
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        throw std::runtime_error("cannot find the benchmark program");
    return std::string(buffer, static_cast<std::size_t>(n));
}

std::string siblingProgram(const std::string& name)
{
    const std::string self = selfPath();
    return self.substr(0, self.rfind('/') + 1) + name;
}

double fileMb(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? static_cast<double>(info.st_size) / (1024.0 * 1024.0) : 0;
}

// The core cases, then the window cases.
const std::vector<ToolCase>& allCases()
{
    static const std::vector<ToolCase> cases = [] {
        std::vector<ToolCase> all = toolCases();
        for (ToolCase& window : windowCases())
            all.push_back(std::move(window));
        return all;
    }();
    return cases;
}

// The child side of a window case: one run, its time printed in nanoseconds.
int runOneCase(const std::string& name, const std::string& size, const std::string& root)
{
    const ToolCase* toolCase = nullptr;
    for (const ToolCase& c : allCases())
        if (c.name == name && c.windows)
            toolCase = &c;
    if (!toolCase) {
        std::fprintf(stderr, "no case %s\n", name.c_str());
        return 2;
    }
    static int argc = 1;
    static char programName[] = "ombrix_bench";
    static char* argv[] = {programName, nullptr};
    QApplication app(argc, argv);
    ombrix::setUpProgramLook(app);
    ombrix::Messages::startRecording();
    return timeOneRun(*toolCase, size, root);
}

Figures summarise(const std::vector<double>& ms, const std::vector<long>& peaks, bool failed)
{
    Figures figures;
    figures.ms = median(ms);
    for (long peak : peaks)
        figures.peakKb = std::max(figures.peakKb, peak);
    figures.failed = failed;
    return figures;
}

// The samples of one program over the rounds of a case.
struct Samples {
    std::vector<std::string> args;
    ChildOptions options;
    std::vector<double> ms;
    std::vector<long> peaks;
    bool failed = false;

    void take(bool counted)
    {
        if (args.empty())
            return;
        const ChildRun run = runChild(args, options);
        failed = failed || run.exitCode != 0;
        if (counted) {
            ms.push_back(static_cast<double>(run.wallNs) / 1e6);
            peaks.push_back(run.peakKb);
        }
    }
    std::optional<Figures> figures() const
    {
        if (args.empty())
            return std::nullopt;
        return summarise(ms, peaks, failed);
    }
};

// A case as it is measured: a window case once under each platform.
struct Variant {
    const ToolCase* toolCase;
    // The row's name: the case's, with the platform after it.
    std::string label;
    std::string platform;
    ChildOptions childOptions;
};

std::vector<Variant> variantsOf(const ToolCase& toolCase, const Options& options)
{
    if (!toolCase.windows)
        return {{&toolCase, toolCase.name, "", {}}};
    std::vector<Variant> variants;
    Variant offscreen{&toolCase, toolCase.name + ", offscreen", ", offscreen", {}};
    offscreen.childOptions.environment = {{"QT_QPA_PLATFORM", "offscreen"}};
    variants.push_back(offscreen);
    if (!options.display.empty() && !options.sessionBus.empty()) {
        // The accessibility bridge on, over the session's AT-SPI bus, as a
        // screen reader's user has it.
        Variant x{&toolCase, toolCase.name + ", X server + AT-SPI", ", X server + AT-SPI", {}};
        x.childOptions.environment = {{"QT_QPA_PLATFORM", "xcb"},
                                      {"DISPLAY", options.display},
                                      {"DBUS_SESSION_BUS_ADDRESS", options.sessionBus},
                                      {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}};
        variants.push_back(x);
    }
    return variants;
}

CaseResult measureCase(const ToolCase& toolCase, const ChildOptions& toolOptions, const CorpusLayout& corpus,
                       const std::string& size, const Options& options)
{
    const std::string self = selfPath();

    CaseResult result;
    // gawk holds a line whole, and cat's copy of a hole is no floor.
    const bool withFloorAndPeer = size != CorpusLayout::kLongLine;
    Samples floor;
    floor.options.stdoutPath = corpus.folder + "/cat.out";
    if (toolCase.floorInputs) {
        for (const std::string& input : toolCase.floorInputs(corpus))
            result.inputMb += fileMb(input);
    }
    if (toolCase.floorInputs && withFloorAndPeer) {
        floor.args = {"cat"};
        for (const std::string& input : toolCase.floorInputs(corpus))
            floor.args.push_back(input);
    }
    // The same inputs through the program's own memory, as a tool must.
    Samples readWrite;
    if (toolCase.floorInputs && withFloorAndPeer) {
        readWrite.args = {siblingProgram("ombrix_rw_floor"), corpus.folder + "/rw.out"};
        readWrite.options.removedFirst = {corpus.folder + "/rw.out"};
        for (const std::string& input : toolCase.floorInputs(corpus))
            readWrite.args.push_back(input);
    }
    Samples peer;
    peer.options.stdoutPath = corpus.folder + "/peer.out";
    peer.options.environment = {{"LC_ALL", "C"}};
    if (toolCase.peerArguments && withFloorAndPeer) {
        peer.args = {"gawk"};
        for (const std::string& arg : toolCase.peerArguments(corpus))
            peer.args.push_back(arg);
    }

    std::vector<double> toolMs, coreMs;
    std::vector<long> toolPeak, corePeak;
    bool toolFailed = false, coreFailed = false;
    // A window case takes turns with the core alone that it is set beside.
    const bool withCore = toolCase.windows && !toolCase.relativeTo.empty();
    ChildOptions runOptions = toolOptions;
    runOptions.removedFirst = removedBeforeRun(toolCase, corpus);
    ChildOptions coreOptions;
    if (withCore)
        if (const ToolCase* core = findToolCase(toolCase.relativeTo))
            coreOptions.removedFirst = removedBeforeRun(*core, corpus);
    // The first round warms the page cache and is not counted; the programs
    // take turns, so that a change in the machine's load falls on all of them.
    for (int round = 0; round <= options.runs && !toolFailed; ++round) {
        // A core case runs in the program that links the cores alone.
        const std::string program = toolCase.windows ? self : siblingProgram("ombrix_bench_core");
        const ChildRun tool = runChild({program, "--child", toolCase.name, size, options.root}, runOptions);
        if (tool.exitCode != 0) {
            toolFailed = true;
        } else if (round > 0) {
            toolMs.push_back(std::atof(tool.output.c_str()) / 1e6);
            toolPeak.push_back(tool.peakKb);
        }
        if (withCore) {
            const ChildRun core =
                runChild({siblingProgram("ombrix_bench_core"), "--child", toolCase.relativeTo, size, options.root},
                         coreOptions);
            coreFailed = coreFailed || core.exitCode != 0;
            if (round > 0) {
                coreMs.push_back(std::atof(core.output.c_str()) / 1e6);
                corePeak.push_back(core.peakKb);
            }
        }
        floor.take(round > 0);
        readWrite.take(round > 0);
        peer.take(round > 0);
    }
    result.tool = summarise(toolMs, toolPeak, toolFailed);
    if (withCore)
        result.core = summarise(coreMs, corePeak, coreFailed);
    result.floor = floor.figures();
    result.readWrite = readWrite.figures();
    result.peer = peer.figures();
    return result;
}

// A start is short and moves with the machine's load more than a tool's run:
// each program is started this many times for every run of a tool.
constexpr int kStartsPerRun = 5;

struct StartupFigures {
    Figures launcher;
    Figures bare;
};

// Process start to the first frame of the window, through the programs that
// print the moment their window was exposed (see startup/ExposeStamp.h). The
// launcher and the bare window take turns, so that a change in the machine's
// load falls on both; the first round is not counted.
StartupFigures measureStartup(const ChildOptions& childOptions, const Options& options)
{
    const std::string programs[2] = {siblingProgram("ombrix_startup_launcher"), siblingProgram("ombrix_startup_bare")};
    std::vector<double> ms[2];
    std::vector<long> peaks[2];
    bool failed = false;
    for (int round = 0; round <= options.runs * kStartsPerRun && !failed; ++round) {
        for (int which = 0; which < 2 && !failed; ++which) {
            const ChildRun run = runChild({programs[which]}, childOptions);
            failed = run.exitCode != 0 || run.output.empty();
            if (!failed && round > 0) {
                ms[which].push_back(static_cast<double>(std::atoll(run.output.c_str()) - run.startNs) / 1e6);
                peaks[which].push_back(run.peakKb);
            }
        }
    }
    return {summarise(ms[0], peaks[0], failed), summarise(ms[1], peaks[1], failed)};
}

// A command and its gawk peer as whole processes, started fresh, taking
// turns; the first round is not counted. runs: counted rounds. Both write
// new outputs: the command's outputs, and gawk's, of the round before are
// removed before each run.
std::pair<Figures, Figures> measureCommand(const std::vector<std::string>& command,
                                           const std::vector<std::string>& outputs,
                                           const std::vector<std::string>& peer, const std::string& peerOutput,
                                           int runs)
{
    std::vector<double> ms[2];
    std::vector<long> peaks[2];
    bool failed[2] = {false, false};
    ChildOptions commandOptions;
    commandOptions.removedFirst = outputs;
    ChildOptions peerOptions;
    peerOptions.stdoutPath = peerOutput;
    peerOptions.environment = {{"LC_ALL", "C"}};
    for (int round = 0; round <= runs; ++round) {
        const ChildRun runs2[2] = {runChild(command, commandOptions), runChild(peer, peerOptions)};
        for (int which = 0; which < 2; ++which) {
            failed[which] = failed[which] || runs2[which].exitCode != 0;
            if (round > 0) {
                ms[which].push_back(static_cast<double>(runs2[which].wallNs) / 1e6);
                peaks[which].push_back(runs2[which].peakKb);
            }
        }
    }
    return {summarise(ms[0], peaks[0], failed[0]), summarise(ms[1], peaks[1], failed[1])};
}

std::string fixed(double value, int decimals = 1)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::string verdict(bool met) { return met ? "met" : "MISSED"; }

struct Table {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> missed;

    void add(std::vector<std::string> row) { rows.push_back(std::move(row)); }
    void print() const
    {
        std::printf("| case | corpus | MB in | ms | cat ms | x cat | read/write ms | x read/write | gawk ms | "
                    "gawk / tool | peak KB | +KB over small | targets |\n");
        std::printf("|---|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|---|\n");
        for (const auto& row : rows) {
            std::printf("|");
            for (const std::string& cell : row)
                std::printf(" %s |", cell.c_str());
            std::printf("\n");
        }
    }
};

// Each command of the command line as a whole process beside its gawk peer,
// and the start of the program beside gawk's own.
void measureCommands(const Options& options, Table& table)
{
    const std::string program = programPath();
    for (const CommandCase& command : commandCases()) {
        for (const CorpusLayout& corpus : {CorpusLayout::small(options.root), CorpusLayout::large(options.root)}) {
            const bool isLarge = corpus.items == CorpusLayout::large(options.root).items;
            std::fprintf(stderr, "command %s (%s) ...\n", command.name.c_str(), isLarge ? "large" : "small");
            std::vector<std::string> words{program};
            for (const std::string& word : command.arguments(corpus))
                words.push_back(word);
            std::vector<std::string> peer{"gawk"};
            for (const std::string& word : command.peerArguments(corpus))
                peer.push_back(word);
            // The command writes what the core case of its name writes.
            const ToolCase* core = findToolCase(command.name);
            const std::vector<std::string> outputs = core ? removedBeforeRun(*core, corpus) : std::vector<std::string>{};
            const auto [tool, gawk] =
                measureCommand(words, outputs, peer, corpus.folder + "/peer.out", options.runs);
            const std::string name = "command: " + command.name;
            if (tool.failed || gawk.failed) {
                table.add({name, isLarge ? "large" : "small", "-", "FAILED", "", "", "", "", "", "", "", "", ""});
                table.missed.push_back(name + " failed");
                continue;
            }
            const double ratio = gawk.ms / tool.ms;
            std::string target;
            if (isLarge) {
                target = ">=3x gawk " + verdict(ratio >= 3);
                if (ratio < 3)
                    table.missed.push_back(name + ": gawk only " + fixed(ratio, 1) + "x slower");
            }
            table.add({name, isLarge ? "large" : "small", "-", fixed(tool.ms), "-", "-", "-", "-", fixed(gawk.ms),
                       fixed(ratio, 1), std::to_string(tool.peakKb), "", target});
        }
    }

    // An empty Items file: all that is left is the start of the program, and
    // writing its (empty) Names.txt as a new file, the one of the start
    // before removed first, as gawk's output is.
    const std::string folder = options.root + "/start";
    ::mkdir(folder.c_str(), 0755);
    std::FILE* empty = std::fopen((folder + "/items.itm").c_str(), "wb");
    if (empty)
        std::fclose(empty);
    std::fprintf(stderr, "command start ...\n");
    const auto [tool, gawk] = measureCommand({program, "names", folder + "/items.itm"}, {folder + "/Names.txt"},
                                             {"gawk", "BEGIN{}"}, folder + "/peer.out", options.runs * kStartsPerRun);
    const std::string name = "command start: names on an empty file, gawk 'BEGIN{}'";
    if (tool.failed || gawk.failed) {
        table.add({name, "-", "-", "FAILED", "", "", "", "", "", "", "", "", ""});
        table.missed.push_back(name + " failed");
        return;
    }
    const double ratio = tool.ms / gawk.ms;
    table.add({name, "-", "0.0", fixed(tool.ms, 2), "-", "-", "-", "-", fixed(gawk.ms, 2), fixed(gawk.ms / tool.ms, 2),
               std::to_string(tool.peakKb), "", fixed(ratio, 2) + "x gawk's start (<=2x) " + verdict(ratio <= 2)});
    if (ratio > 2)
        table.missed.push_back(name + ": " + fixed(ratio, 2) + "x gawk's start");
}

// The corpora every case runs on; the large one in both encodings, for the
// tools that read text (MoveNew reads none).
std::vector<std::string> corpusSizes(const ToolCase& toolCase)
{
    if (toolCase.tool == "MoveNew")
        return {"small", "large"};
    if (toolCase.longLine)
        return {"small", "large", "large UTF-8", CorpusLayout::kLongLine};
    return {"small", "large", "large UTF-8"};
}

int runAll(const Options& options)
{
    const std::vector<ToolCase>& cases = allCases();
    // The results by corpus size, then by row label.
    std::map<std::string, std::map<std::string, CaseResult>> results;
    std::map<std::string, CaseResult>& small = results["small"];
    Table table;

    std::vector<Variant> variants;
    for (const ToolCase& toolCase : cases)
        for (Variant& variant : variantsOf(toolCase, options))
            variants.push_back(std::move(variant));

    for (const Variant& variant : variants) {
        if (!options.only.empty() && variant.label.find(options.only) == std::string::npos)
            continue;
        std::fprintf(stderr, "%s ...\n", variant.label.c_str());
        const ToolCase& toolCase = *variant.toolCase;
        for (const std::string& size : corpusSizes(toolCase))
            results[size][variant.label] =
                measureCase(toolCase, variant.childOptions, CorpusLayout::named(size, options.root), size, options);
    }

    for (const Variant& variant : variants) {
        const ToolCase& toolCase = *variant.toolCase;
        if (!small.count(variant.label))
            continue;
        for (const std::string& size : corpusSizes(toolCase)) {
            const bool isLarge = size != "small";
            std::map<std::string, CaseResult>& large = results[size];
            const std::string label = size == "large UTF-8"            ? variant.label + " (UTF-8)"
                                      : size == CorpusLayout::kLongLine ? variant.label + " (2 GB line)"
                                                                        : variant.label;
            const CaseResult& r = large[variant.label];
            std::vector<std::string> targets;
            std::string catMs = "-", xCat = "-", rwMs = "-", xRw = "-", peerMs = "-", peerRatio = "-", overSmall = "";
            if (r.tool.failed) {
                table.add({label, size, fixed(r.inputMb), "FAILED", "", "", "", "", "", "", "", "", ""});
                table.missed.push_back(label + " failed on the " + size + " corpus");
                continue;
            }
            if (r.floor) {
                catMs = fixed(r.floor->ms);
                xCat = fixed(r.tool.ms / r.floor->ms, 2);
            }
            if (r.readWrite) {
                rwMs = fixed(r.readWrite->ms);
                xRw = fixed(r.tool.ms / r.readWrite->ms, 2);
            }
            if (r.peer) {
                peerMs = r.peer->failed ? "failed" : fixed(r.peer->ms);
                peerRatio = fixed(r.peer->ms / r.tool.ms, 1);
            }
            if (isLarge) {
                const long delta = r.tool.peakKb - small[variant.label].tool.peakKb;
                overSmall = std::to_string(delta);
                if (!toolCase.memoryNote.empty()) {
                    targets.push_back("memory: " + toolCase.memoryNote);
                } else {
                    const bool flat = delta <= 2048;
                    targets.push_back("memory " + verdict(flat));
                    if (!flat)
                        table.missed.push_back(label + ": peak memory +" + overSmall + " KB over small");
                }
                if (size == CorpusLayout::kLongLine) {
                    const bool under = r.tool.peakKb < 64 * 1024;
                    targets.push_back("peak < 64 MB " + verdict(under));
                    if (!under)
                        table.missed.push_back(label + ": peak memory " + std::to_string(r.tool.peakKb) + " KB");
                }
                if (toolCase.ioTargets && r.floor && r.peer) {
                    const bool nearFloor = r.tool.ms <= 2 * r.floor->ms;
                    const bool beatsPeer = r.peer->ms >= 3 * r.tool.ms;
                    targets.push_back("<=2x cat " + verdict(nearFloor));
                    targets.push_back(">=3x gawk " + verdict(beatsPeer));
                    if (!nearFloor)
                        table.missed.push_back(label + ": " + xCat + "x cat");
                    if (!beatsPeer)
                        table.missed.push_back(label + ": gawk only " + peerRatio + "x slower");
                }
                const bool coreTimed = r.core && !r.core->failed;
                if (coreTimed || (!toolCase.relativeTo.empty() && large.count(toolCase.relativeTo))) {
                    // The core taken in the same rounds, where it was.
                    const double base = coreTimed ? r.core->ms : large[toolCase.relativeTo].tool.ms;
                    const double ratio = r.tool.ms / base;
                    // A run's own time may hold what the allowance case takes
                    // on the same platform (one message box), on top of the limit.
                    const std::string allowance = toolCase.allowance + variant.platform;
                    const bool allowed = !toolCase.allowance.empty() && large.count(allowance);
                    const double allowanceMs = allowed ? large[allowance].tool.ms : 0;
                    const bool met = r.tool.ms <= toolCase.relativeLimit * base + allowanceMs;
                    std::string limit = "<=" + fixed(toolCase.relativeLimit, 1) + "x";
                    if (allowed)
                        limit += " + " + toolCase.allowance + " " + fixed(allowanceMs) + " ms";
                    targets.push_back(fixed(ratio, 2) + "x " + toolCase.relativeTo + " " + fixed(base) + " ms (" + limit +
                                      ") " + verdict(met));
                    if (!met)
                        table.missed.push_back(label + ": " + fixed(ratio, 2) + "x " + toolCase.relativeTo);
                }
            }
            std::string joined;
            for (const std::string& t : targets)
                joined += (joined.empty() ? "" : "; ") + t;
            table.add({label, size, fixed(r.inputMb), fixed(r.tool.ms), catMs, xCat, rwMs, xRw, peerMs,
                       peerRatio, std::to_string(r.tool.peakKb), overSmall, joined});
        }
    }

    if (options.only.empty() || std::string("startup").find(options.only) != std::string::npos) {
        std::vector<std::pair<std::string, ChildOptions>> platforms;
        ChildOptions offscreen;
        offscreen.environment = {{"QT_QPA_PLATFORM", "offscreen"}};
        platforms.emplace_back("offscreen", offscreen);
        if (!options.display.empty()) {
            ChildOptions x;
            x.environment = {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", options.display}};
            platforms.emplace_back("X server", x);
        }
        for (const auto& [platform, childOptions] : platforms) {
            std::fprintf(stderr, "startup (%s) ...\n", platform.c_str());
            const auto [launcher, bare] = measureStartup(childOptions, options);
            const std::string name = "startup, " + platform;
            if (launcher.failed || bare.failed) {
                table.add({name + ": launcher shown", "-", "-", "FAILED", "", "", "", "", "", "", "", "", ""});
                table.missed.push_back(name + " could not be measured");
                continue;
            }
            const double ratio = launcher.ms / bare.ms;
            table.add({name + ": bare Qt window", "-", "-", fixed(bare.ms), "-", "-", "-", "-", "-", "-",
                       std::to_string(bare.peakKb), "", ""});
            table.add({name + ": launcher shown", "-", "-", fixed(launcher.ms), "-", "-", "-", "-", "-", "-",
                       std::to_string(launcher.peakKb), "",
                       fixed(ratio, 2) + "x bare (<=2x) " + verdict(ratio <= 2)});
            if (ratio > 2)
                table.missed.push_back(name + ": " + fixed(ratio, 2) + "x the bare window");
        }
    }

    if (options.only.empty() || std::string("command").find(options.only) != std::string::npos)
        measureCommands(options, table);

    std::printf("Medians of %d runs (start-up: of %d starts of each program, taking turns); %ld processors online, "
                "on which two busy threads take %.2fx as long as one; cat and gawk (LC_ALL=C) write into the corpus "
                "folder.\n\n",
                options.runs, options.runs * kStartsPerRun, ::sysconf(_SC_NPROCESSORS_ONLN), twoThreadSlowdown());
    table.print();
    std::printf("\n");
    if (table.missed.empty()) {
        std::printf("Every target met.\n");
    } else {
        std::printf("Targets missed:\n");
        for (const std::string& m : table.missed)
            std::printf("- %s\n", m.c_str());
    }
    return 0;
}

} // namespace

// ombrix_bench CORPUS [--runs N] [--only TEXT] [--display :N [--session-bus
// ADDRESS]]: every case, the table on standard output. ombrix_bench --child
// CASE SIZE CORPUS (SIZE small, large or "large UTF-8"): one run.
int main(int argc, char** argv)
{
    try {
        if (argc >= 5 && std::string(argv[1]) == "--child")
            return runOneCase(argv[2], argv[3], argv[4]);
        Options options;
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--runs" && i + 1 < argc)
                options.runs = std::max(5, std::atoi(argv[++i]));
            else if (arg == "--only" && i + 1 < argc)
                options.only = argv[++i];
            else if (arg == "--display" && i + 1 < argc)
                options.display = argv[++i];
            else if (arg == "--session-bus" && i + 1 < argc)
                options.sessionBus = argv[++i];
            else
                options.root = arg;
        }
        if (options.root.empty()) {
            std::fprintf(stderr, "usage: %s CORPUS [--runs N] [--only TEXT] [--display :N [--session-bus ADDRESS]]\n",
                         argv[0]);
            return 2;
        }
        return runAll(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

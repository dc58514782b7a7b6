// Runs every tool's core once, in a fresh folder and without a display: each
// run must end with the message its window would show.
#include "core/common/RunContext.h"
#include "core/mix/MixReport.h"
#include "core/mix/MixRun.h"
#include "core/movenew/FolderListing.h"
#include "core/movenew/MoveNewRun.h"
#include "core/names/NamesRun.h"
#include "core/pick/PickReport.h"
#include "core/pick/PickRun.h"
#include "core/tools/ToolList.h"
#include "core/twocol/TwoColRun.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace ombrix;

namespace {

// Fills in message() for whichever report interface is the base and keeps the texts in order, so
// the last one can be checked. Bases with further callbacks get their own type below.
template <typename Report>
struct Messages : Report {
    std::vector<std::string> texts;
    void message(const RunMessage& message) override { texts.push_back(message.text()); }
};

struct PickMessages : Messages<PickReport> {
    void addListEntry(std::string_view) override {}
};

struct MixMessages : Messages<MixReport> {
    void addOverwritten(const std::string&) override {}
};

// Answers the target question at once with the base name offered, so the run goes on without a
// dialog.
struct MoveNewMessages : Messages<MoveNewReport> {
    void appendRow(List, const std::string&) override {}
    void clearRows(List) override {}
    std::string chooseTarget(const TargetQuestion& question) override { return question.baseName; }
};

int g_failures = 0;

void expect(const char* tool, const std::vector<std::string>& texts, const std::string& last)
{
    // Only the last message counts; earlier ones may be anything. The empty check comes first
    // because back() on an empty vector is undefined.
    if (!texts.empty() && texts.back() == last)
        return;
    std::fprintf(stderr, "%s: expected the message \"%s\"\n", tool, last.c_str());
    ++g_failures;
}

} // namespace

int main()
{
    // mkdtemp() writes the folder's name into this array, so it must be writable.
    char pattern[] = "/tmp/ombrix-layers-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made)
        return 2;
    const std::string dir = made;
    // Each temporary stream closes at the end of its statement, so the files are complete before a
    // run reads them.
    std::ofstream(dir + "/items.itm", std::ios::binary) << "*HEADING\r\n# Abies alba/\r\nA tree.\r\n";
    std::ofstream(dir + "/extra.itm", std::ios::binary) << "*EXTRA\r\n# Acer rubrum/\r\nA maple.\r\n";
    std::ofstream(dir + "/report.txt", std::ios::binary) << "Abies alba ~ (1) 1998\r\n";
    std::ofstream(dir + "/file.new", std::ios::binary) << "new\r\n";
    std::ofstream(dir + "/file", std::ios::binary) << "old\r\n";

    RunContext context;
    Messages<NamesRunReport> names;
    NamesRun(context, names).run({dir + "/items.itm"});
    expect("Names", names.texts, "Your output file is: " + dir + "/Names.txt");

    Messages<TwoColRunReport> twocol;
    TwoColRun(context, twocol).run({dir + "/report.txt"});
    expect("TwoCol", twocol.texts, "Your output file is: " + dir + "/TwoCol.txt");

    PickMessages pick;
    PickRun(RunContext{}, pick).runKeyboard(dir + "/items.itm", {"1"});
    expect("Pick", pick.texts, "Your output file is:  " + dir + "/Pikitems");

    MixMessages mix;
    MixRun(context, mix).run({dir + "/extra.itm", dir + "/items.itm"});
    expect("Mix", mix.texts, "Your output files are " + dir + "/items.new and " + dir + "/extra.new");

    FolderListing files(context.systemCalls());
    MoveNewMessages movenew;
    // Comes last on the same folder, so it meets Mix's items.new and extra.new besides file.new.
    // Success here includes an empty message list, which expect() would count as a failure.
    if (MoveNewRun(context, files, movenew).run(dir) != MoveNewRun::Ending::Installed || !movenew.texts.empty()) {
        std::fprintf(stderr, "MoveNew: expected an installed run without messages\n");
        ++g_failures;
    }

    // The tool list, which the command line reads, is of this layer too.
    for (const ToolSpec& tool : toolList())
        if (findTool(tool.command) != &tool) {
            // The lookup is compared by address: it must return this very entry, so two tools
            // sharing a command cannot both pass.
            std::fprintf(stderr, "%s: not found in the tool list by its command\n", tool.command.c_str());
            ++g_failures;
        }

    std::string remove = "rm -rf '" + dir + "'";
    if (std::system(remove.c_str()) != 0)
        ++g_failures;
    // A plain 1 stands for any number of failures, since an exit status keeps only the low 8 bits
    // of a count.
    return g_failures == 0 ? 0 : 1;
}

/*
 * Builds a small in-memory folder from the input bytes, kills one MoveNew run in it, runs MoveNew
 * again and compares the folder with a result worked out from the starting state alone. The sets
 * record what was put there, and both runs share one MemoryFiles, so the second starts from
 * exactly what the first left.
 */
#include "MoveNewCrashRun.h"

#include "FuzzBytes.h"
#include "FuzzCheck.h"
#include "WholeRun.h"

#include "core/movenew/FolderListing.h"
#include "core/movenew/MoveNewRun.h"

#include <map>
#include <string>
#include <vector>

namespace ombrix::fuzz {

namespace {

// Stems that no letter case makes equal, so that each set's FILE is known.
const char* const kStems[] = {"a", "b.txt", "C", "d.e", "Fe"};
const char* const kNewEndings[] = {".new", ".NEW", ".New"};
const char* const kOldEndings[] = {".old", ".OLD"};

struct Set {
    std::string file;
    std::string newName;
    std::string oldName;
    bool hasFile = false;
    bool hasNew = false;
    bool hasOld = false;
    bool fileReadOnly = false;
    bool newReadOnly = false;
};

// Every question is answered with the base name: install as FILE.
class InstallAsFile : public MessageRecord<MoveNewReport> {
public:
    // The rows are dropped because the verdict here rests on the folder, not on the lists shown.
    void appendRow(List, const std::string&) override {}
    void clearRows(List) override {}
    std::string chooseTarget(const TargetQuestion& question) override { return question.baseName; }
};

// Context, listing and display are made anew on each call, so only the files in memory carry over
// from the killed run to the next.
MoveNewRun::Ending runOnce(MemoryFiles& memory)
{
    InstallAsFile display;
    RunContext context(memory.machine());
    FolderListing files(context.systemCalls());
    return MoveNewRun(context, files, display).run("/f");
}

} // namespace

int crashThenRunAgain(const std::uint8_t* data, std::size_t size)
{
    FuzzBytes bytes(data, size);
    WholeRun run(1 << 17);
    MemoryFiles& files = run.files();
    const std::uint8_t setting = bytes.byte();
    if (setting & 1) {
        files.refuseLinks();
        files.refuseNoReplaceRenames();
    }
    std::vector<Set> sets;
    for (const char* stem : kStems) {
        const std::uint8_t b = bytes.byte();
        Set set;
        set.file = stem;
        // One byte settles a whole set, and its bits overlap. For stem "a", 0x6F gives a, a.NEW
        // and a.OLD with a read-only: 0x6F >> 3 is 13, 13 % 3 is 1, and bit 5 picks ".OLD".
        set.newName = set.file + kNewEndings[(b >> 3) % 3];
        set.oldName = set.file + kOldEndings[(b >> 5) & 1];
        set.hasFile = b & 1;
        set.hasNew = b & 2;
        set.hasOld = b & 4;
        // Masked with hasFile, so that a stray bit for an absent file can't make the later check
        // expect read-only.
        set.fileReadOnly = set.hasFile && (b & 0x40);
        set.newReadOnly = set.hasNew && (b & 0x80);
        const std::string folder = "/f/";
        if (set.hasFile)
            files.put(folder + set.file, "file " + set.file);
        if (set.hasNew)
            files.put(folder + set.newName, "new " + set.file);
        if (set.hasOld)
            files.put(folder + set.oldName, "old " + set.file);
        if (set.fileReadOnly)
            files.setReadOnly(folder + set.file);
        if (set.newReadOnly)
            files.setReadOnly(folder + set.newName);
        sets.push_back(set);
    }
    // One file that no run touches keeps the folder there whatever is moved.
    files.put("/f/z", "other");
    const std::map<std::string, std::string> before = files.contents();

    // Counted from the changes made so far, since the setup's own may be among them. An offset
    // past the run's last change lets it finish, and the second run then starts from a completed
    // folder.
    files.crashAt(files.changes() + bytes.byte() % 64);
    runOnce(files);
    files.crashEnds();
    const MoveNewRun::Ending second = runOnce(files);
    FUZZ_CHECK(files.openFiles() == 0);
    FUZZ_CHECK(second != MoveNewRun::Ending::Failed);

    std::map<std::string, std::string> expected;
    expected["/f/z"] = "other";
    for (const Set& set : sets) {
        const std::string folder = "/f/";
        if (!set.hasNew) {
            for (const std::string& name : {set.file, set.oldName}) {
                if (before.count(folder + name))
                    expected[folder + name] = before.at(folder + name);
            }
            continue;
        }
        // With 0x6F for "a", a holds "new a" and a.old holds "file a", while a.OLD must be gone.
        // Without FILE, an earlier .old file keeps its name and text.
        expected[folder + set.file] = "new " + set.file;
        if (set.hasFile)
            expected[folder + set.file + ".old"] = "file " + set.file;
        else if (set.hasOld)
            expected[folder + set.oldName] = "old " + set.file;
        // Read-only when FILE or FILE.NEW was.
        const bool readOnly = (files.mode(folder + set.file) & 0222) == 0;
        FUZZ_CHECK(readOnly == (set.fileReadOnly || set.newReadOnly));
    }
    // A copy that the kill stopped half-way is removed by the second run.
    const std::map<std::string, std::string> after = files.contents();
    // Comparing whole maps also catches leftover files and lost ones.
    FUZZ_CHECK(after == expected);
    return 0;
}

} // namespace ombrix::fuzz

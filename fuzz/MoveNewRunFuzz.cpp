// A whole MoveNew run in a folder of any .new, .old and other files, some of
// them read-only, with any answers to the choose-target question: no file's
// text is lost or made up except the .old files that belong to a .new file,
// the first list names every .new file, and a run that installs leaves no
// .new file but those answered with their own name. In a folder that exists
// whose .new files have base names that differ in more than case, and where
// no question is answered with another existing file, the run installs: each FILE then holds its FILE.NEW's text, and each FILE.old the
// text FILE had. An input whose first byte is 0xC0 or more is a run killed
// at any instant and run again instead (MoveNewCrashRun).
#include "FuzzBytes.h"
#include "FuzzCheck.h"
#include "MoveNewCrashRun.h"
#include "WholeRun.h"

#include "core/movenew/FolderListing.h"
#include "core/movenew/MoveNewRun.h"
#include "core/movenew/NameRules.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

using namespace ombrix;

namespace {

const char* const kStems[] = {"a", "A", "b.txt", "B.TXT", "c", "c.d"};
const char* const kEndings[] = {"", ".new", ".NEW", ".New", ".old", ".OLD", ".txt", ".new.new"};

bool endsWithFolded(const std::string& name, const std::string& ending)
{
    return name.size() >= ending.size() && foldCase(name.substr(name.size() - ending.size())) == ending;
}

std::string stemOf(const std::string& name) { return foldCase(name.substr(0, name.size() - 4)); }

class Answers : public fuzz::MessageRecord<MoveNewReport> {
public:
    explicit Answers(fuzz::FuzzBytes& bytes) : m_bytes(bytes) {}
    std::vector<std::string> newRows;
    std::vector<std::string> midRows;
    std::vector<std::string> oldRows; // since the list was last cleared
    int keptNew = 0;
    bool choseOtherFile = false;

    void appendRow(List list, const std::string& text) override
    {
        if (list == List::New)
            newRows.push_back(text);
        if (list == List::Mid)
            midRows.push_back(text);
        if (list == List::Old)
            oldRows.push_back(text);
    }
    void clearRows(List list) override
    {
        if (list == List::Old)
            oldRows.clear();
    }
    std::string chooseTarget(const TargetQuestion& question) override
    {
        FUZZ_CHECK(!question.choices.empty() && question.choices.front() == question.baseName);
        const std::string& answer = question.choices[m_bytes.byte() % question.choices.size()];
        keptNew += endsWithFolded(answer, ".new");
        // Another existing file as the target, which is saved as FILE.old:
        // that may meet a FILE.old kept there, or be that very file.
        choseOtherFile = choseOtherFile || (answer != question.baseName && !endsWithFolded(answer, ".new"));
        return answer;
    }

private:
    fuzz::FuzzBytes& m_bytes;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 0 && data[0] >= 0xC0)
        return fuzz::crashThenRunAgain(data + 1, size - 1);
    fuzz::FuzzBytes bytes(data, size);
    const char* const typed[] = {"/f", "/f/", "\\f\\", "/none"};
    const std::string folder = typed[bytes.byte() % 4];

    fuzz::WholeRun run(1 << 17);
    const int count = 1 + bytes.byte() % 12;
    std::map<std::string, std::string> before;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t b = bytes.byte();
        const std::string name = std::string(kStems[b % 6]) + kEndings[(b >> 3) % 8];
        if (before.count("/f/" + name))
            continue;
        before["/f/" + name] = "text " + std::to_string(i);
        run.files().put("/f/" + name, "text " + std::to_string(i));
        if (b & 0x40)
            run.files().setReadOnly("/f/" + name);
    }

    Answers answers(bytes);
    RunContext context(run.files().machine());
    FolderListing files(context.systemCalls());
    const MoveNewRun::Ending outcome = MoveNewRun(context, files, answers).run(folder);
    const std::map<std::string, std::string> after = run.files().contents();
    FUZZ_CHECK(run.files().openFiles() == 0);

    std::vector<std::string> newNames;
    std::set<std::string> newStems;
    for (const auto& [path, text] : before) {
        const std::string name = path.substr(3);
        if (endsWithFolded(name, ".new")) {
            newNames.push_back(name);
            newStems.insert(stemOf(name));
        }
    }
    std::sort(newNames.begin(), newNames.end(),
              [](const std::string& x, const std::string& y) {
                  return std::pair(foldCase(x), x) < std::pair(foldCase(y), y);
              });

    // Every text is still there once, unless it was an .old file that a .new
    // file's installation had to delete; nothing else appears. A run that
    // failed in the middle of a file's step may have saved FILE as FILE.old
    // already: that text is there twice, once under a name ending in ".old".
    std::multiset<std::string> texts;
    std::multiset<std::string> savedTexts;
    for (const auto& [path, text] : after) {
        texts.insert(text);
        if (path.ends_with(".old"))
            savedTexts.insert(text);
    }
    const bool failed = outcome == MoveNewRun::Ending::Failed;
    for (const auto& [path, text] : before) {
        const std::string name = path.substr(3);
        const bool deletable = endsWithFolded(name, ".old") && newStems.count(stemOf(name));
        const bool savedTwice = failed && texts.count(text) == 2 && savedTexts.count(text) >= 1;
        FUZZ_CHECK(texts.count(text) == 1 || (deletable && texts.count(text) == 0) || savedTwice);
    }
    FUZZ_CHECK(after.size() <= before.size() + failed);

    std::set<std::string> foldedBases;
    for (const std::string& name : newNames)
        foldedBases.insert(stemOf(name));
    const bool installs = folder != "/none" && foldedBases.size() == newNames.size() &&
                         !answers.choseOtherFile;
    FUZZ_CHECK(!installs || outcome != MoveNewRun::Ending::Failed);

    if (outcome == MoveNewRun::Ending::Failed) {
        FUZZ_CHECK(answers.messages.size() == 1 && !answers.messages.front().beepFirst);
        const std::string& text = answers.messages.front().text();
        FUZZ_CHECK(text == "I cannot find the path" || text.starts_with("Error number "));
        FUZZ_CHECK(folder != "/none" || text == "I cannot find the path");
        return 0;
    }
    FUZZ_CHECK(folder != "/none");
    if (outcome == MoveNewRun::Ending::NoNewFiles) {
        FUZZ_CHECK(newNames.empty() && after == before);
        FUZZ_CHECK(answers.messages.size() == 1 && answers.messages.front().text() == "There are no *.New files");
        return 0;
    }
    FUZZ_CHECK(answers.messages.empty());
    FUZZ_CHECK(answers.newRows == newNames);
    // Installed: each .new file has its row in the second list, "----" for
    // one the question kept as it is (answered with a .new name). That one
    // still has its name and text, unless it is itself the FILE of another
    // .new file (X.new of X.new.new); every other one has left its name.
    FUZZ_CHECK(answers.midRows.size() == newNames.size());
    FUZZ_CHECK(std::count(answers.midRows.begin(), answers.midRows.end(), "----") == answers.keptNew);
    for (std::size_t i = 0; i < newNames.size(); ++i) {
        const std::string path = "/f/" + newNames[i];
        const bool kept = answers.midRows[i] == "----";
        const bool unchanged = after.count(path) && after.at(path) == before.at(path);
        const bool replaced = newStems.count(foldCase(newNames[i])) != 0;
        FUZZ_CHECK(kept ? (unchanged || replaced) : !unchanged);
    }
    // The folder is what the installs the rows tell of make of it, one after
    // the other, once the .old files the run deleted are gone: FILE takes
    // the text FILE.NEW had, and FILE.old the text of the file that was
    // there (FILE itself, or the existing file chosen as the target). A row
    // may also name a FILE.old that was there and stays (FILE missing).
    FUZZ_CHECK(answers.oldRows.size() == newNames.size());
    std::map<std::string, std::string> installed;
    for (const auto& [path, text] : before) {
        const std::string name = path.substr(3);
        if (!endsWithFolded(name, ".old") || after.count(path))
            installed[name] = text;
    }
    for (std::size_t i = 0; i < newNames.size(); ++i) {
        const std::string& target = answers.midRows[i];
        const std::string& old = answers.oldRows[i];
        if (target == "----")
            continue;
        const bool ownFile = target == newNames[i].substr(0, newNames[i].size() - 4);
        const std::string source = ownFile ? old.substr(0, old.size() - 4) : target;
        if (old != "----" && (!ownFile || installed.count(source))) {
            FUZZ_CHECK(installed.count(source));
            installed[old] = installed[source];
            installed.erase(source);
        }
        FUZZ_CHECK(installed.count(newNames[i]) && !installed.count(target));
        installed[target] = installed[newNames[i]];
        installed.erase(newNames[i]);
    }
    std::map<std::string, std::string> found;
    for (const auto& [path, text] : after)
        found[path.substr(3)] = text;
    FUZZ_CHECK(found == installed);
    return 0;
}

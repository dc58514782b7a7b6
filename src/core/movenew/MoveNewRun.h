#pragma once

#include "core/common/FilePaths.h"
#include "core/movenew/MoveNewReport.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ombrix {

class Failure;
class FolderListing;
class RunContext;
class SystemCalls;

// The whole of a MoveNew run in one folder, as OK starts it: every FILE.OLD
// that belongs to a FILE.NEW whose FILE exists is deleted, then FILE.old is
// made a second name of FILE and FILE.NEW put in FILE's place in one step,
// read-only status surviving; where FILE is missing the display is asked for
// the target. FILE therefore holds its old or its new content at every
// instant, and no file is ever kept only under a name that a later run
// deletes. Every count and check is made before the first file is changed; a
// failure stops the run with its message, and nothing is undone but the
// permissions the failed step changed.
class MoveNewRun {
public:
    enum class Ending { Installed, NoNewFiles, Failed };

    // The run reaches the folder through the context's system calls, as
    // files does.
    MoveNewRun(RunContext& context, FolderListing& files, MoveNewReport& display);

    // typedPath is the folder as typed, or literally given where the
    // listing's paths are literal.
    Ending run(const std::string& typedPath);
    // The last run's end as data: Succeeded unless it failed, with the
    // failure or the check that stopped it.
    const RunResult& result() const { return m_result; }

    // The folder with a separator appended unless it already ends in one:
    // "\" for a typed folder, "/" for a literal one.
    static std::string folderPathFor(const std::string& typedPath, PathForm form = PathForm::Typed);

    std::int16_t oldCount() const { return m_oldCount; }
    std::int16_t newCount() const { return m_newCount; }
    std::int16_t snapshotCount() const { return m_snapshotCount; }

private:
    Ending install(const std::string& typedPath);
    void reportFailure(const Failure& failure);
    void noteOldNames();
    void noteNewNames();
    void takeSnapshot();
    // Finds each .new file's FILE as the install pass will, and fails before
    // anything is changed where FILE.old could not be made.
    void planInstalls();
    // The .new files (indexes into m_newNames) that a listed .old file
    // belongs to: those of its exact spelling, else none when a file of
    // that spelling exists (it is that file's), else those of any case.
    std::vector<std::size_t> ownersOf(const std::string& oldName) const;
    void deleteOldFiles();
    void installNewFile(const std::string& newName);
    // The snapshot's index of FILE for a base name, or -1; the names in gone
    // have been moved away by the run.
    int findFile(const std::string& baseName, const std::unordered_set<std::string>& gone) const;
    // folder is the Linux folder ending in "/"; newName the listed .new name.
    void installToChosenTarget(const std::string& baseName, const std::string& folder,
                               const std::string& newName);
    // Saves fileName as savedName and puts newName in its place as target:
    // the file's content is under fileName or target at every instant.
    void installOver(const std::string& fileName, const std::string& savedName, const std::string& newName,
                     const std::string& target);
    // The row of the third list for a .new file left without a saved file:
    // the .old file kept for it, or "----".
    std::string keptOldRow(std::size_t newIndex) const;
    void changed() { m_changed = true; }

    SystemCalls& m_calls;
    FolderListing& m_files;
    MoveNewReport& m_display;
    std::string m_folderPath;
    RunResult m_result;
    std::string m_folder;
    std::int16_t m_oldCount = 0;
    std::int16_t m_newCount = 0;
    std::int16_t m_snapshotCount = 0;
    std::vector<std::string> m_oldNames;
    std::vector<std::string> m_newNames;
    // The snapshot's names for each name in lower case, in listing order.
    std::unordered_map<std::string, std::vector<int>> m_snapshotIndex;
    // The base names of the .new files, as spelt.
    std::unordered_set<std::string> m_baseNames;
    // Snapshot names that this run has renamed away.
    std::unordered_set<std::string> m_renamedAway;
    // Per .new file: the snapshot index of its FILE as planned, or -1, and
    // the .old file kept for it because its FILE is missing.
    std::vector<int> m_plannedFile;
    std::vector<std::string> m_keptOld;
    // The .new files by base name as spelt, by their FILE's name, and by
    // base name in lower case.
    std::unordered_map<std::string, std::vector<std::size_t>> m_newByBase;
    std::unordered_map<std::string, std::vector<std::size_t>> m_newByFile;
    std::unordered_map<std::string, std::vector<std::size_t>> m_newByFoldedBase;
    std::size_t m_current = 0;
    bool m_changed = false;
};

} // namespace ombrix

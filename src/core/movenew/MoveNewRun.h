#pragma once

#include "core/common/FilePaths.h"
#include "core/movenew/MoveNewDisplay.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ombrix {

class Failure;
class FolderListing;

// The whole of a MoveNew run in one folder, as OK starts it: every FILE.OLD
// that belongs to a FILE.NEW is deleted, then FILE becomes FILE.old and
// FILE.NEW becomes FILE, read-only status surviving; where FILE is missing the
// display is asked for the target. A failure stops the run with its message,
// and nothing is undone.
class MoveNewRun {
public:
    enum class Outcome { Installed, NoNewFiles, Failed };

    MoveNewRun(FolderListing& files, MoveNewDisplay& display);

    // typedPath is the folder as typed, or literally given where the
    // listing's paths are literal.
    Outcome run(const std::string& typedPath);

    // The folder with a separator appended unless it already ends in one:
    // "\" for a typed folder, "/" for a literal one.
    static std::string folderPathFor(const std::string& typedPath, PathForm form = PathForm::Typed);

    std::int16_t oldCount() const { return m_oldCount; }
    std::int16_t newCount() const { return m_newCount; }
    std::int16_t snapshotCount() const { return m_snapshotCount; }

private:
    Outcome install(const std::string& typedPath);
    void reportFailure(const Failure& failure);
    void noteOldNames();
    void noteNewNames();
    void deleteOldFiles();
    void takeSnapshot();
    void installNewFile(const std::string& newName);
    // The snapshot's index of FILE for a base name, or -1.
    int findFile(const std::string& baseName) const;
    // folder is the Linux folder ending in "/"; newName the listed .new name.
    void installToChosenTarget(const std::string& baseName, const std::string& folder,
                               const std::string& newName);
    // Makes a read-only file writable for its move and remembers that it was.
    void clearReadOnly(const std::string& path);

    FolderListing& m_files;
    MoveNewDisplay& m_display;
    std::string m_folderPath;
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
    bool m_readOnly = false;
};

} // namespace ombrix

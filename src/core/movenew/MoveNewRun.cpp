#include "core/movenew/MoveNewRun.h"

#include "core/common/Failure.h"
#include "core/common/FilePaths.h"
#include "core/common/Int16.h"
#include "core/common/RunContext.h"
#include "core/common/SystemCalls.h"
#include "core/common/TemporaryFiles.h"
#include "core/movenew/FileOperations.h"
#include "core/movenew/FolderListing.h"
#include "core/movenew/NameRules.h"
#include "core/movenew/TargetChoices.h"

#include <sys/stat.h>

namespace ombrix {

MoveNewRun::MoveNewRun(RunContext& context, FolderListing& files, MoveNewReport& display)
    : m_calls(context.systemCalls()), m_files(files), m_display(display)
{
}

std::string MoveNewRun::folderPathFor(const std::string& typedPath, PathForm form)
{
    if (form == PathForm::Literal)
        return typedPath.ends_with('/') ? typedPath : typedPath + "/";
    if (typedPath.ends_with('\\') || typedPath.ends_with('/'))
        return typedPath;
    return typedPath + "\\";
}

MoveNewRun::Ending MoveNewRun::run(const std::string& typedPath)
{
    m_result = {};
    if (typedPath.empty()) {
        m_result.stoppedBy = RunMessage{.id = MessageId::EnterAPath};
        m_display.message(*m_result.stoppedBy);
        return Ending::Failed;
    }
    m_changed = false;
    try {
        if (install(typedPath) == Ending::NoNewFiles) {
            m_result.outcome = RunOutcome::Succeeded;
            m_display.message({.id = MessageId::NoNewFiles});
            return Ending::NoNewFiles;
        }
        if (m_changed)
            syncFolder(m_calls, m_folder);
        m_result.outcome = RunOutcome::Succeeded;
        return Ending::Installed;
    } catch (...) {
        // What the run did before it failed is kept as well as the disk can.
        if (m_changed)
            m_calls.syncFolder(m_folder);
        const Failure failure = handledFailure();
        reportFailure(failure);
        return Ending::Failed;
    }
}

void MoveNewRun::reportFailure(const Failure& failure)
{
    const int kind = failure.kind();
    m_result.failure = failure;
    // No beep, and what the run has done stays done.
    if (kind == ErrorKind::PathNotFound)
        m_display.message({.id = MessageId::CannotFindThePath});
    else
        m_display.message({.id = MessageId::MoveNewErrorNumber, .arguments = {std::to_string(kind)}});
}

MoveNewRun::Ending MoveNewRun::install(const std::string& typedPath)
{
    m_oldNames.clear();
    m_newNames.clear();
    m_snapshotIndex.clear();
    m_baseNames.clear();
    m_renamedAway.clear();
    m_plannedFile.clear();
    m_keptOld.clear();
    m_oldCount = m_newCount = m_snapshotCount = 0;

    m_folderPath = folderPathFor(typedPath, m_files.pathForm());
    m_files.setFolder(m_folderPath);
    // The typed folder is translated once; the names read from it are Linux
    // names already and are used as they are.
    m_folder = nativePath(m_folderPath, m_files.pathForm());
    noteOldNames();
    m_files.setPattern("*.new");
    m_newCount = checkedInt16(m_files.count());
    if (m_newCount == 0)
        return Ending::NoNewFiles;

    m_display.installStarting();
    noteNewNames();
    // Every count and check comes before the first change: a run that cannot
    // go through fails while the folder is still as it was.
    takeSnapshot();
    planInstalls();
    // A copy that a killed run left half-made goes with the first change.
    removeLeftoverTemporaryFiles(m_calls, m_folder);
    deleteOldFiles();
    m_display.clearRows(MoveNewReport::List::Old);
    // The snapshot the install pass and the question work on holds no
    // deleted name.
    takeSnapshot();
    for (m_current = 0; m_current < m_newNames.size(); ++m_current)
        installNewFile(m_newNames[m_current]);
    return Ending::Installed;
}

void MoveNewRun::noteOldNames()
{
    m_files.setPattern("*.old");
    m_oldCount = checkedInt16(m_files.count());
    m_oldNames = m_files.names();
    for (const std::string& name : m_oldNames)
        m_display.appendRow(MoveNewReport::List::Old, name);
}

void MoveNewRun::noteNewNames()
{
    m_newNames = m_files.names();
    for (const std::string& name : m_newNames) {
        m_display.appendRow(MoveNewReport::List::New, name);
        m_baseNames.insert(baseNameOf(name));
    }
}

void MoveNewRun::takeSnapshot()
{
    m_snapshotIndex.clear();
    if (m_files.pattern() == "*.*")
        m_files.refresh();
    else
        m_files.setPattern("*.*");
    m_snapshotCount = checkedInt16(m_files.count());
    for (int i = 0; i < m_files.count(); ++i)
        m_snapshotIndex[foldCase(m_files.name(i))].push_back(i);
}

void MoveNewRun::planInstalls()
{
    std::unordered_set<std::string> gone;
    std::unordered_set<std::string> listedOld(m_oldNames.begin(), m_oldNames.end());
    m_plannedFile.assign(m_newNames.size(), -1);
    m_keptOld.assign(m_newNames.size(), std::string());
    m_newByBase.clear();
    m_newByFile.clear();
    m_newByFoldedBase.clear();
    for (std::size_t i = 0; i < m_newNames.size(); ++i) {
        const std::string base = baseNameOf(m_newNames[i]);
        m_newByBase[base].push_back(i);
        m_newByFoldedBase[foldCase(base)].push_back(i);
        const int found = findFile(base, gone);
        m_plannedFile[i] = found;
        if (found < 0)
            continue;
        const std::string& fileName = m_files.name(found);
        if (fileName != base)
            m_newByFile[fileName].push_back(i);
        // Both leave their names: FILE to FILE.old, FILE.NEW to FILE.
        gone.insert(fileName);
        gone.insert(m_newNames[i]);
        // FILE.old is made beside FILE; only a listed .old file of that name
        // goes out of its way (it belongs to this install). Anything else
        // there, a folder say, would stop the run half-way.
        struct stat info;
        const std::string saved = fileName + ".old";
        if (!listedOld.contains(saved) && m_calls.lstat(m_folder + saved, &info) == 0)
            throw Failure(ErrorKind::PathFileAccess);
    }
}

std::vector<std::size_t> MoveNewRun::ownersOf(const std::string& oldName) const
{
    const std::string base = baseNameOf(oldName);
    std::vector<std::size_t> owners;
    for (const auto* byName : {&m_newByBase, &m_newByFile}) {
        const auto found = byName->find(base);
        if (found != byName->end())
            owners.insert(owners.end(), found->second.begin(), found->second.end());
    }
    if (!owners.empty())
        return owners;
    // Report.txt.old is Report.txt's backup, not report.txt.new's.
    const std::string key = foldCase(base);
    const auto sameFold = m_snapshotIndex.find(key);
    if (sameFold != m_snapshotIndex.end()) {
        for (const int i : sameFold->second) {
            if (m_files.name(i) == base)
                return owners;
        }
    }
    const auto found = m_newByFoldedBase.find(key);
    return found == m_newByFoldedBase.end() ? owners : found->second;
}

void MoveNewRun::deleteOldFiles()
{
    // A FILE.OLD goes only where its FILE is there to take its place; where
    // FILE is missing it may be the one copy of FILE left by a run that was
    // stopped between its steps, and it is kept.
    for (const std::string& oldName : m_oldNames) {
        const std::vector<std::size_t> owners = ownersOf(oldName);
        bool fileThere = false;
        for (const std::size_t i : owners)
            fileThere = fileThere || m_plannedFile[i] >= 0;
        if (fileThere) {
            deleteFile(m_calls, m_folder + oldName);
            changed();
        } else if (!owners.empty() && m_keptOld[owners.front()].empty()) {
            m_keptOld[owners.front()] = oldName;
        }
    }
}

int MoveNewRun::findFile(const std::string& baseName, const std::unordered_set<std::string>& gone) const
{
    const auto found = m_snapshotIndex.find(foldCase(baseName));
    if (found == m_snapshotIndex.end())
        return -1;
    const auto present = [&](int i) { return !gone.contains(m_files.name(i)); };
    // The file system tells case apart: of FILE and file, file.new replaces
    // file. A spelling that is another .new file's own base name is that
    // file's target, never this one's, and a file already moved away by this
    // run is not there to be replaced.
    for (const int i : found->second) {
        if (m_files.name(i) == baseName && present(i))
            return i;
    }
    for (const int i : found->second) {
        if (present(i) && !m_baseNames.contains(m_files.name(i)))
            return i;
    }
    return -1;
}

std::string MoveNewRun::keptOldRow(std::size_t newIndex) const
{
    return m_keptOld[newIndex].empty() ? "----" : m_keptOld[newIndex];
}

void MoveNewRun::installOver(const std::string& fileName, const std::string& savedName, const std::string& newName,
                             const std::string& target)
{
    const std::string file = m_folder + fileName;
    const std::string saved = m_folder + savedName;
    const std::string next = m_folder + newName;
    const mode_t fileMode = permissionsOf(m_calls, file);
    const mode_t newMode = permissionsOf(m_calls, next);
    constexpr mode_t writeBits = 0222;
    const bool fileReadOnly = (fileMode & writeBits) == 0;
    const bool readOnly = fileReadOnly || (newMode & writeBits) == 0;
    // A read-only FILE is saved as a writable FILE.old (a copy, then).
    const mode_t savedMode = fileReadOnly ? (fileMode | S_IWUSR) : fileMode;

    changed();
    saveUnderSecondName(m_calls, file, saved, savedMode);
    m_display.appendRow(MoveNewReport::List::Old, savedName);
    // The installed file is read-only as soon as it has the name.
    if (readOnly && (newMode & writeBits) != 0)
        setPermissions(m_calls, next, newMode & ~writeBits);
    try {
        if (target == fileName) {
            replaceFile(m_calls, next, file);
        } else {
            // FILE goes only once the new file has its name.
            renameFile(m_calls, next, m_folder + target);
            deleteFile(m_calls, file);
        }
    } catch (const Failure&) {
        m_calls.chmod(next, newMode);
        throw;
    }
    // FILE.NEW has left its name too: another .new file's FILE it is not.
    m_renamedAway.insert(fileName);
    m_renamedAway.insert(newName);
    m_display.appendRow(MoveNewReport::List::Mid, target);
}

void MoveNewRun::installNewFile(const std::string& newName)
{
    const std::string baseName = baseNameOf(newName);
    const int found = findFile(baseName, m_renamedAway);
    if (found < 0) {
        installToChosenTarget(baseName, m_folder, newName);
        return;
    }
    // The file system tells case apart, so FILE and FILE.NEW are addressed by
    // their listed names; the installed file takes the base name.
    const std::string fileName = m_files.name(found);
    installOver(fileName, fileName + ".old", newName, baseName);
}

void MoveNewRun::installToChosenTarget(const std::string& baseName, const std::string& folder,
                                       const std::string& newName)
{
    const std::string answer =
        m_display.chooseTarget({baseName, targetQuestion(baseName), targetChoices(baseName, newName, m_files), newName});
    if (hasNewExtension(answer)) {
        m_display.appendRow(MoveNewReport::List::Mid, "----");
        m_display.appendRow(MoveNewReport::List::Old, keptOldRow(m_current));
        return;
    }
    // The base name itself means "install as FILE", even when it holds a "."
    // (FILE.TXT from FILE.TXT.NEW); any other answer names an existing target.
    if (answer != baseName && answer.find('.') != std::string::npos) {
        installOver(answer, baseName + ".old", newName, answer);
        return;
    }
    m_display.appendRow(MoveNewReport::List::Old, keptOldRow(m_current));
    changed();
    renameFile(m_calls, folder + newName, folder + answer);
    m_renamedAway.insert(newName);
    m_display.appendRow(MoveNewReport::List::Mid, answer);
}

} // namespace ombrix

#include "core/movenew/MoveNewRun.h"

#include "core/common/Failure.h"
#include "core/common/FilePaths.h"
#include "core/common/Int16.h"
#include "core/movenew/FileOperations.h"
#include "core/movenew/FolderListing.h"
#include "core/movenew/NameRules.h"
#include "core/movenew/TargetChoices.h"

namespace ombrix {

MoveNewRun::MoveNewRun(FolderListing& files, MoveNewDisplay& display) : m_files(files), m_display(display) {}

std::string MoveNewRun::folderPathFor(const std::string& typedPath, PathForm form)
{
    if (form == PathForm::Literal)
        return typedPath.ends_with('/') ? typedPath : typedPath + "/";
    if (typedPath.ends_with('\\') || typedPath.ends_with('/'))
        return typedPath;
    return typedPath + "\\";
}

MoveNewRun::Outcome MoveNewRun::run(const std::string& typedPath)
{
    if (typedPath.empty()) {
        m_display.message({"You must enter a path"});
        return Outcome::Failed;
    }
    try {
        if (install(typedPath) == Outcome::NoNewFiles) {
            m_display.message({"There are no *.New files"});
            return Outcome::NoNewFiles;
        }
        return Outcome::Installed;
    } catch (...) {
        const Failure failure = handledFailure();
        reportFailure(failure);
        return Outcome::Failed;
    }
}

void MoveNewRun::reportFailure(const Failure& failure)
{
    const int kind = failure.kind();
    m_display.failed(failure);
    // No beep, and what the run has done stays done.
    if (kind == ErrorKind::PathNotFound)
        m_display.message({"I cannot find the path"});
    else
        m_display.message({"Error number " + std::to_string(kind)});
}

MoveNewRun::Outcome MoveNewRun::install(const std::string& typedPath)
{
    m_oldNames.clear();
    m_newNames.clear();
    m_snapshotIndex.clear();
    m_baseNames.clear();
    m_renamedAway.clear();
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
        return Outcome::NoNewFiles;

    m_display.installStarting();
    noteNewNames();
    deleteOldFiles();
    m_display.clearRows(MoveNewDisplay::List::Old);
    takeSnapshot();
    for (const std::string& newName : m_newNames)
        installNewFile(newName);
    return Outcome::Installed;
}

void MoveNewRun::noteOldNames()
{
    m_files.setPattern("*.old");
    m_oldCount = checkedInt16(m_files.count());
    m_oldNames = m_files.names();
    for (const std::string& name : m_oldNames)
        m_display.appendRow(MoveNewDisplay::List::Old, name);
}

void MoveNewRun::noteNewNames()
{
    m_newNames = m_files.names();
    for (const std::string& name : m_newNames) {
        m_display.appendRow(MoveNewDisplay::List::New, name);
        m_baseNames.insert(baseNameOf(name));
    }
}

void MoveNewRun::deleteOldFiles()
{
    std::vector<std::string> oldKeys;
    oldKeys.reserve(m_oldNames.size());
    for (const std::string& name : m_oldNames)
        oldKeys.push_back(foldCase(baseNameOf(name)));

    // On a file system that tells case apart, data.new and DATA.NEW both own
    // data.old: it is deleted once.
    std::vector<bool> deleted(m_oldNames.size(), false);
    for (const std::string& newName : m_newNames) {
        const std::string key = foldCase(baseNameOf(newName));
        for (std::size_t j = 0; j < m_oldNames.size(); ++j) {
            if (oldKeys[j] != key || deleted[j])
                continue;
            deleted[j] = true;
            const std::string path = m_folder + m_oldNames[j];
            if (isReadOnly(path))
                setFileAttributes(path, FileAttributes::Normal);
            deleteFile(path);
        }
    }
}

void MoveNewRun::takeSnapshot()
{
    m_files.setPattern("*.*");
    m_files.refresh();
    m_snapshotCount = checkedInt16(m_files.count());
    for (int i = 0; i < m_files.count(); ++i)
        m_snapshotIndex[foldCase(m_files.name(i))].push_back(i);
}

int MoveNewRun::findFile(const std::string& baseName) const
{
    const auto found = m_snapshotIndex.find(foldCase(baseName));
    if (found == m_snapshotIndex.end())
        return -1;
    const auto present = [this](int i) { return !m_renamedAway.contains(m_files.name(i)); };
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

void MoveNewRun::clearReadOnly(const std::string& path)
{
    if (isReadOnly(path)) {
        setFileAttributes(path, FileAttributes::Normal);
        m_readOnly = true;
    }
}

void MoveNewRun::installNewFile(const std::string& newName)
{
    m_readOnly = false;
    const std::string baseName = baseNameOf(newName);
    const int found = findFile(baseName);
    if (found < 0) {
        installToChosenTarget(baseName, m_folder, newName);
        return;
    }
    // The file system tells case apart, so FILE and FILE.NEW are addressed by
    // their listed names; the installed file takes the base name.
    const std::string fileName = m_files.name(found);
    clearReadOnly(m_folder + fileName);
    renameFile(m_folder + fileName, m_folder + fileName + ".old");
    m_renamedAway.insert(fileName);
    m_display.appendRow(MoveNewDisplay::List::Old, fileName + ".old");
    clearReadOnly(m_folder + newName);
    renameFile(m_folder + newName, m_folder + baseName);
    m_display.appendRow(MoveNewDisplay::List::Mid, baseName);
    if (m_readOnly)
        setFileAttributes(m_folder + baseName, FileAttributes::ReadOnly | FileAttributes::Archive);
}

void MoveNewRun::installToChosenTarget(const std::string& baseName, const std::string& folder,
                                       const std::string& newName)
{
    const std::string answer =
        m_display.chooseTarget({baseName, targetQuestion(baseName), targetChoices(baseName, newName, m_files), newName});
    if (hasNewExtension(answer)) {
        m_display.appendRow(MoveNewDisplay::List::Mid, "----");
        m_display.appendRow(MoveNewDisplay::List::Old, "----");
        return;
    }
    m_readOnly = false;
    // The base name itself means "install as FILE", even when it holds a "."
    // (FILE.TXT from FILE.TXT.NEW); any other answer names an existing target.
    if (answer != baseName && answer.find('.') != std::string::npos) {
        clearReadOnly(folder + answer);
        renameFile(folder + answer, folder + baseName + ".old");
        m_renamedAway.insert(answer);
        m_display.appendRow(MoveNewDisplay::List::Old, baseName + ".old");
    } else {
        m_display.appendRow(MoveNewDisplay::List::Old, "----");
    }
    clearReadOnly(folder + newName);
    renameFile(folder + newName, folder + answer);
    m_display.appendRow(MoveNewDisplay::List::Mid, answer);
    if (m_readOnly)
        setFileAttributes(folder + answer, FileAttributes::ReadOnly | FileAttributes::Archive);
}

} // namespace ombrix

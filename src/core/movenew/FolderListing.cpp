/*
 * Reads one folder through the system calls into a filtered, sorted list of names. Setting the
 * folder, or a pattern once a folder is set, ends in refresh(), which rebuilds the whole list. An
 * index into the names therefore holds only until the next read.
 */
#include "core/movenew/FolderListing.h"

#include "core/common/Failure.h"
#include "core/common/FilePaths.h"
#include "core/common/SystemCalls.h"
#include "core/movenew/NameRules.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <utility>

namespace ombrix {

void FolderListing::setFolder(const std::string& folder)
{
    m_folder = folder;
    m_hasFolder = true;
    refresh();
}

void FolderListing::setPattern(const std::string& pattern)
{
    m_pattern = pattern;
    if (m_hasFolder)
        refresh();
}

void FolderListing::refresh()
{
    // Cleared first, so that a read that fails leaves an empty list and not the names of the read
    // before.
    m_names.clear();
    const std::string native = nativePath(m_folder, m_form);
    SystemCalls& calls = m_calls;
    std::vector<std::string> entries;
    const int r = calls.listFolder(native, entries);
    if (r < 0)
        throw Failure(r == -ENOENT ? ErrorKind::PathNotFound : errorKindFor(calls, -r, native), native, -r);

    std::string prefix = native;
    if (!prefix.empty() && prefix.back() != '/')
        prefix += '/';
    std::vector<std::pair<std::string, std::string>> listed;
    for (std::string& entry : entries) {
        if (entry.empty() || entry.front() == '.' || !matchesPattern(entry, m_pattern))
            continue;
        struct stat info;
        // A name that is gone by now is simply not listed.
        if (calls.lstat(prefix + entry, &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        listed.emplace_back(foldCase(entry), std::move(entry));
    }
    // Names that fold alike are ordered by their own spelling, so A.txt comes before a.txt
    // whatever order the folder gives them in.
    std::sort(listed.begin(), listed.end());
    m_names.reserve(listed.size());
    for (auto& [folded, name] : listed)
        m_names.push_back(std::move(name));
}

} // namespace ombrix

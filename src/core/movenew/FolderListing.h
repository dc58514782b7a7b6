#pragma once

#include "core/common/FilePaths.h"

#include <string>
#include <vector>

namespace ombrix {

class SystemCalls;

// The names of one folder's files that match a wildcard pattern, as the
// MoveNew window's hidden file list holds them. Only regular files whose names
// do not begin with "." are listed; sub-folders, links and the like
// are not. The pattern is matched without regard to case, and the names are in
// alphabetical order without regard to case, so that runs are repeatable.
//
// The names are read when the folder or the pattern is set and when refresh()
// is called, and never otherwise: between reads they stay as they were.
class FolderListing {
public:
    static constexpr const char* kInitialPattern = "*.*";

    // The folder is read through calls.
    explicit FolderListing(SystemCalls& calls, PathForm form = PathForm::Typed) : m_calls(calls), m_form(form) {}

    SystemCalls& systemCalls() const { return m_calls; }
    // How the folder's path is read.
    PathForm pathForm() const { return m_form; }
    // folder is a path in the listing's form. A folder that does not exist
    // fails with kind 76.
    void setFolder(const std::string& folder);
    // Re-reads when a folder has been set.
    void setPattern(const std::string& pattern);
    void refresh();

    const std::string& folder() const { return m_folder; }
    const std::string& pattern() const { return m_pattern; }
    int count() const { return static_cast<int>(m_names.size()); }
    // Name i, from 0, without its folder.
    const std::string& name(int i) const { return m_names[static_cast<std::size_t>(i)]; }
    const std::vector<std::string>& names() const { return m_names; }

private:
    SystemCalls& m_calls;
    PathForm m_form;
    std::string m_folder;
    bool m_hasFolder = false;
    std::string m_pattern = kInitialPattern;
    std::vector<std::string> m_names;
};

} // namespace ombrix

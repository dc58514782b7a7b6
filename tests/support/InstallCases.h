#pragma once

#include "support/FolderFixture.h"

#include <deque>
#include <string>
#include <vector>

namespace ombrix::test {

// A folder before and after a MoveNew run that installs: the answers to its
// questions in order, the three lists' rows, the base names asked about and
// the entries offered with each.
struct InstallCase {
    const char* title;
    std::vector<FixtureFile> before;
    std::deque<std::string> answers;
    std::vector<FixtureFile> after;
    std::vector<std::string> newRows;
    std::vector<std::string> midRows;
    std::vector<std::string> oldRows;
    std::vector<std::string> asked;
    std::vector<std::vector<std::string>> offered;
};

// Folders in which every .new file has its FILE.
const std::vector<InstallCase>& installCases();
// Folders in which a .new file lacks its FILE, with the answer to each question.
const std::vector<InstallCase>& questionCases();

} // namespace ombrix::test

#pragma once

#include <string>
#include <vector>

namespace ombrix {

// The choose-target question of a MoveNew run, for a FILE.NEW found without
// its FILE.
struct TargetQuestion {
    // FILE: the .new file's name without its ".new".
    std::string baseName;
    // The dialog's text (UTF-8): three sentences, each pair apart by CR LF LF.
    std::string text;
    // The entries the dialog offers, the base name first.
    std::vector<std::string> choices;
    // FILE.NEW as the folder lists it: two .new files may share a base name
    // where the file system tells case apart.
    std::string newName;
};

} // namespace ombrix

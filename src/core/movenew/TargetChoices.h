#pragma once

#include <string>
#include <vector>

namespace ombrix {

class FolderListing;

// What the choose-target dialog shows for a FILE.NEW whose FILE is missing.

// The question: three sentences, each pair apart by CR LF LF.
std::string targetQuestion(const std::string& baseName);

// The entries offered: the base name first, then, in listing order, every
// listed name whose stem equals the base name without regard to case, and the
// .new file itself (newName, as listed), which a base name holding a "." (from
// FILE.TXT.NEW) would not find by its stem: picking it leaves it unchanged.
std::vector<std::string> targetChoices(const std::string& baseName, const std::string& newName,
                                       const FolderListing& files);

} // namespace ombrix

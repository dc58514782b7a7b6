#include "core/movenew/TargetChoices.h"

#include "core/movenew/FolderListing.h"
#include "core/movenew/NameRules.h"

namespace ombrix {

std::string targetQuestion(const std::string& baseName)
{
    return baseName + " does not exist, so do you wish to proceed?" + "\r\n\n" + "If not select " + baseName
        + ".new." + "\r\n\n" + "Otherwise select the intended target.";
}

std::vector<std::string> targetChoices(const std::string& baseName, const std::string& newName,
                                       const FolderListing& files)
{
    std::vector<std::string> choices{baseName};
    const std::string key = foldCase(baseName);
    for (const std::string& name : files.names()) {
        if (name == newName || foldCase(stemOf(name)) == key)
            choices.push_back(name);
    }
    return choices;
}

} // namespace ombrix

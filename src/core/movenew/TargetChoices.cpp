/*
 * Builds the question and the entries to choose from when a base name has no file, comparing
 * folded stems.
 */
#include "core/movenew/TargetChoices.h"

#include "core/common/MessageCatalogue.h"
#include "core/movenew/FolderListing.h"
#include "core/movenew/NameRules.h"

namespace ombrix {

std::string targetQuestion(const std::string& baseName)
{
    return messageText(MessageId::TargetQuestion, {baseName});
}

std::vector<std::string> targetChoices(const std::string& baseName, const std::string& newName,
                                       const FolderListing& files)
{
    std::vector<std::string> choices{baseName};
    const std::string key = foldCase(baseName);
    for (const std::string& name : files.names()) {
        // For base name "FILE", "file.txt" is offered because its stem folds to "file"; newName
        // must match exactly, case included.
        if (name == newName || foldCase(stemOf(name)) == key)
            choices.push_back(name);
    }
    return choices;
}

} // namespace ombrix

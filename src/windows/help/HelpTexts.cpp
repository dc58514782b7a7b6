#include "windows/help/HelpTexts.h"

namespace ombrix {

const std::vector<HelpDefinition>& helpDefinitions()
{
    static const std::vector<HelpDefinition> definitions = [] {
        std::vector<HelpDefinition> all;
        for (const ToolSpec& tool : toolList())
            all.push_back({tool.help});
        return all;
    }();
    return definitions;
}

} // namespace ombrix

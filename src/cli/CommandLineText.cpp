#include "cli/CommandLineText.h"

#include "core/common/MessageCatalogue.h"

namespace ombrix {

std::string commandLineText(const char* source, const std::vector<std::string>& arguments)
{
    return translatedText("ombrix::CommandLine", source, arguments);
}

} // namespace ombrix

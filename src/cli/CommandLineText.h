#pragma once

// QT_TRANSLATE_NOOP, with which the sources are marked.
#include <QtGlobal>

#include <string>
#include <vector>

namespace ombrix {

// A text of the command line's own (a usage error, a refusal, the usage and
// the program's --help), translated under "ombrix::CommandLine" with its
// arguments put in place byte for byte (translatedText). Each source is
// written where it is used, as QT_TRANSLATE_NOOP("ombrix::CommandLine", ...).
std::string commandLineText(const char* source, const std::vector<std::string>& arguments = {});

} // namespace ombrix

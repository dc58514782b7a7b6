#pragma once

#include <QString>

#include <string>

namespace ombrix {

// A file name as the windows show it. Names are bytes; one that is not valid
// UTF-8 came from a system that writes Windows-1252 and is shown as such, so
// that it reads as its own name rather than as replacement characters.
QString fileNameText(const std::string& name);

} // namespace ombrix

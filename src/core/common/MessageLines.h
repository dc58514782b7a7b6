#pragma once

#include <string>

namespace ombrix {

// A message's text with every line break a message box shows as one LF:
// CR LF and a lone CR become LF, a lone LF stays. UTF-8 in, UTF-8 out.
std::string shownLines(const std::string& text);

} // namespace ombrix

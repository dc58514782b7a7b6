#pragma once

#include "core/common/MessageId.h"

#include <string>
#include <vector>

namespace ombrix {

// The words of a message: the catalogue's text for id, translated by Qt
// (QCoreApplication::translate, context "ombrix::Messages"; with no
// translation installed the English text itself), with %1, %2, ... replaced
// by the arguments byte for byte, so that a path or a name that is not UTF-8
// is shown as it is. UTF-8; a CR LF within it starts a new line.
std::string messageText(MessageId id, const std::vector<std::string>& arguments = {});

// "Error number  " followed by the kind with its sign blank.
std::string errorNumberText(int kind);

} // namespace ombrix

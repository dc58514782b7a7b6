#pragma once

#include "core/common/MessageId.h"

#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

// The words of a message: the catalogue's text for id, translated by Qt
// (QCoreApplication::translate, context "ombrix::Messages"; with no
// translation installed the English text itself), with %1, %2, ... replaced
// by the arguments byte for byte, so that a path or a name that is not UTF-8
// is shown as it is. UTF-8; a CR LF within it starts a new line.
std::string messageText(MessageId id, const std::vector<std::string>& arguments = {});

// words with %1, %2, ... replaced by the arguments in one pass, byte for
// byte (an argument holding "%2" stays as it is).
std::string withArguments(std::string_view words, const std::vector<std::string>& arguments);

// A text of the program's own, translated by Qt under context (the source
// itself when no translation is installed), with its arguments put in place
// as withArguments does. Each source is marked where it is written
// (QT_TRANSLATE_NOOP with the same context), so that lupdate finds it.
std::string translatedText(const char* context, const char* source, const std::vector<std::string>& arguments = {});

// "Error number  " followed by the kind with its sign blank.
std::string errorNumberText(int kind);

} // namespace ombrix

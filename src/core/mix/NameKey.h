#pragma once

#include "core/common/CodePage.h"

#include <string>
#include <string_view>

namespace ombrix {

// The name key by which Mix orders and matches items: the name portion of the
// item line (blanks removed at its ends first), with one blank put in front
// of the first "<", starting at the first capital that is followed by a small
// letter or a point. A line that yields no such capital fails with kind 5.
// The key is written into key, whose storage is reused. Characters are
// counted in the line's encoding. A UTF-8 key is in NFC, so that a name
// matches itself whether its accents were typed as combining marks or not.
void makeNameKey(std::string_view itemLine, std::string& key, TextEncoding encoding);
std::string makeNameKey(std::string_view itemLine, TextEncoding encoding);

// Orders two keys of one encoding by the code points of their characters
// (in NFC), the shorter first when one starts the other: negative, zero or
// positive. A stray byte in a UTF-8 key sorts by its own value among the
// bytes of the well-formed characters.
int compareNameKeys(std::string_view a, std::string_view b, TextEncoding encoding);

} // namespace ombrix

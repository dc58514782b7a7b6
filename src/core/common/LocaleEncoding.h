#pragma once

#include "core/common/EncodingDetector.h"

namespace ombrix {

// UTF-8 when the character set of the user's locale is UTF-8 (as on every
// current Linux desktop), else Windows-1252. The locale is the one the
// environment names for character types (LC_ALL, LC_CTYPE, LANG), as
// setlocale would take it, read afresh at each call; a locale that is not
// installed counts as "C".
TextEncoding localeEncoding();

// The encoding in which a tool writes what it adds itself (a heading, a file
// name, the date) to an output made from an input of this form: the input's,
// but for an input of plain ASCII, which reads the same in either, the
// user's.
TextEncoding addedTextEncoding(const TextForm& input);

} // namespace ombrix

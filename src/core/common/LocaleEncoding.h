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

// The encoding in which the lines of an input of this form are counted and
// cut: the input's, but for plain ASCII, where every byte is a character in
// either encoding, Windows-1252, whose count takes no look at the bytes.
inline TextEncoding countingEncoding(const TextForm& input)
{
    return input.plainAscii ? TextEncoding::Windows1252 : input.encoding;
}

} // namespace ombrix

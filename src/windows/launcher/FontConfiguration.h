#pragma once

namespace ombrix {

// Makes fontconfig's configuration current before the first font is asked
// for, read from the same files fontconfig's own start reads (the system's,
// the user's, FONTCONFIG_FILE). Leaves fontconfig to its own start when that
// configuration cannot be read.
void loadFontConfiguration();

} // namespace ombrix

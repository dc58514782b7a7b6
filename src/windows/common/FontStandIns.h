#pragma once

#include <QString>

namespace ombrix {

// The windows name their fonts by the original names ("Bookman Old Style",
// "MS Sans Serif", "System"), which are not installed here. Each original has
// a list of installed families that stand in for it.

namespace Fonts {
inline const QString Bookman = QStringLiteral("Bookman Old Style");
inline const QString SansSerif = QStringLiteral("MS Sans Serif");
inline const QString System = QStringLiteral("System");
} // namespace Fonts

// Records the stand-ins of each original; called once at start.
void installFontSubstitutes();

// The installed family that draws the original family, named as the font
// database names it ("URW Bookman [UKWN]" where two foundries offer the
// family); the original itself when none of its stand-ins is installed.
// Needs the application's font database.
QString standInFamily(const QString& original);

} // namespace ombrix

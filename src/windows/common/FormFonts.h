#pragma once

#include "windows/common/FontStandIns.h"

#include <QFont>
#include <QString>

namespace ombrix {

// The program's default control font.
QFont defaultControlFont();

// A font of an original family, by its original name, drawn in its
// installed stand-in.
QFont formFont(const QString& family, double points, bool bold = false, int weight = -1);

} // namespace ombrix

#pragma once

#include <string>
#include <vector>

class QWidget;

namespace ombrix::test {

// The names of a window's own controls that Tab stops at, in tab order.
std::vector<std::string> tabStops(QWidget& window);

} // namespace ombrix::test

#pragma once

namespace ombrix {

// What a tool window needs of the program around it: the way back to the
// launcher window.
class Navigator {
public:
    virtual ~Navigator() = default;
    virtual void showLauncher() = 0;
};

} // namespace ombrix

#pragma once

#include "support/TestSupport.h"
#include "windows/common/Navigator.h"

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

namespace ombrix::test {

// Records every message and beep while it lives, answering each message OK.
class RecordedMessages {
public:
    RecordedMessages();
    ~RecordedMessages();
    // What was shown since the last take; a beep stands as Messages::kBeep.
    std::vector<std::string> take();
};

// The launcher as a tool window sees it: it counts the times it is shown.
struct LauncherStandIn : Navigator {
    int shown = 0;
    void showLauncher() override { ++shown; }
};

template <typename T>
T* child(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

} // namespace ombrix::test

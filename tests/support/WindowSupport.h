#pragma once

#include "support/TestSupport.h"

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

template <typename T>
T* child(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

} // namespace ombrix::test

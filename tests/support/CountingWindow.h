#pragma once

#include "windows/common/ProgramWindow.h"

namespace ombrix::test {

// A window of the program that counts how often its Activate handler ran.
class CountingWindow : public ProgramWindow {
public:
    int activations = 0;

protected:
    void activate() override { ++activations; }
};

} // namespace ombrix::test

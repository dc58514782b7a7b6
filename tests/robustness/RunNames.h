#pragma once

#include <gtest/gtest.h>

#include "common/Navigator.h"
#include "names/NamesWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace ombrix::test {

// A Names window driven as the user drives it: the path and the format typed
// in, OK pressed, the messages recorded.
class NamesRunner : public Navigator {
public:
    NamesRunner();
    ~NamesRunner() override;

    // The messages and beeps of one run.
    std::vector<std::string> run(const std::string& path, bool straightList = false,
                                 const std::string& namesPerColumn = "60");
    void showLauncher() override { ++m_launcherShown; }
    int launcherShown() const { return m_launcherShown; }
    NamesWindow& window() { return *m_window; }

private:
    std::unique_ptr<NamesWindow> m_window;
    int m_launcherShown = 0;
};

// The six heading lines for an input of this file name (as written, in the
// file's code page) on the fixed test date.
std::string namesHeading(const std::string& fileName);
// The empty line and the closing line with the count.
std::string namesClosing(int count);
// What a failed run reports: the beep, then "Error number  " and the kind.
std::vector<std::string> errorReport(int kind);

// Byte for byte, but for outputs too large to print whole: a mismatch names
// the first offset that differs and shows the text around it.
::testing::AssertionResult sameBytes(const std::string& expected, const std::string& actual);

} // namespace ombrix::test

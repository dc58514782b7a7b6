#pragma once

#include <gtest/gtest.h>

#include "core/common/RunContext.h"
#include "windows/common/Navigator.h"

#include <QWidget>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ombrix {
class MixWindow;
class MoveNewWindow;
class NamesWindow;
class PickWindow;
class TwoColWindow;
}

namespace ombrix::test {

// One window of each tool, driven as the user drives it: the texts typed in,
// OK pressed, the messages and beeps recorded. Each window is made when first
// used and kept, as the program keeps it, so that one run follows another.
// The windows' runs work on machine: the test's own system calls and clock,
// or the real ones.
class ToolRuns : public Navigator {
public:
    explicit ToolRuns(RunMachine machine = {});
    ~ToolRuns() override;

    std::vector<std::string> names(const std::string& path, bool straightList = false,
                                   const std::string& namesPerColumn = "60");
    std::vector<std::string> twoCol(const std::string& path, const std::string& heading = "Selected names",
                                    const std::string& namesPerColumn = "60");
    std::vector<std::string> mix(const std::string& donor, const std::string& recipient);
    std::vector<std::string> moveNew(const std::string& folder);
    // Pick in file mode, and in keyboard mode with one Enter for each line
    // and then Finish.
    std::vector<std::string> pickFromFile(const std::string& items, const std::string& numbers);
    std::vector<std::string> pickTyped(const std::string& items, const std::vector<std::string>& lines);

    NamesWindow& namesWindow();
    TwoColWindow& twoColWindow();
    MixWindow& mixWindow();
    MoveNewWindow& moveNewWindow();
    PickWindow& pickWindow();

    void showLauncher() override { ++m_launcherShown; }
    int launcherShown() const { return m_launcherShown; }

private:
    RunMachine m_machine;
    std::unique_ptr<NamesWindow> m_names;
    std::unique_ptr<TwoColWindow> m_twoCol;
    std::unique_ptr<MixWindow> m_mix;
    std::unique_ptr<MoveNewWindow> m_moveNew;
    std::unique_ptr<PickWindow> m_pick;
    int m_launcherShown = 0;
};

// The rows of a list box of a window.
std::vector<std::string> listRows(QWidget& window, const char* list);

// The six heading lines of Names.txt for an input of this file name (as
// written, in the file's code page) on the fixed test date.
std::string namesHeading(const std::string& fileName);
// The empty line and the closing line with the count, as Names and TwoCol
// write them.
std::string closingLines(int count);
// What a failed run of Names, Pick or Mix reports for a kind without a text
// of its own: the beep, then "Error number  " and the kind.
std::vector<std::string> errorReport(int kind);

// Byte for byte, but for outputs too large to print whole: a mismatch names
// the first offset that differs and shows the text around it.
::testing::AssertionResult sameBytes(const std::string& expected, const std::string& actual);

} // namespace ombrix::test

#pragma once

#include "ItemsFixture.h"
#include "windows/pick/PickWindow.h"
#include "support/WindowSupport.h"
#include "core/common/RunContext.h"

#include <QAbstractButton>

#include <memory>
#include <string>
#include <vector>

namespace ombrix::test {

// A Pick window in a fresh folder, shown, with messages recorded.
class PickHarness {
public:
    // The window's runs work on machine: the test's own system calls, or the
    // real ones.
    explicit PickHarness(RunMachine machine = {});
    ~PickHarness();

    PickWindow& window() { return *m_window; }
    TempDir& dir() { return m_dir; }
    int launcherShown() const { return m_launcher.shown; }

    // Writes the Items file into the folder and types its path.
    std::string useItems(const std::string& bytes, const std::string& name = "items.txt");
    void typePath(const std::string& text);
    void typeNumbers(const std::string& text);
    void enter(const std::string& line);
    void click(const char* button);
    void chooseFile();
    void chooseKeyboard();
    // Shows the window again as the launcher does, and waits until it is active.
    void showAgain();

    std::string numbersText();
    std::string openMarker();
    std::vector<std::string> rows();
    std::vector<std::string> messages() { return m_messages.take(); }
    std::string pikitemsPath() const { return m_dir.file("Pikitems"); }
    std::string pikitems() const;

    template <typename T = QWidget>
    T* control(const char* name)
    {
        return child<T>(m_window.get(), name);
    }

private:
    LauncherStandIn m_launcher;
    TempDir m_dir;
    RecordedMessages m_messages;
    std::unique_ptr<PickWindow> m_window;
};

} // namespace ombrix::test

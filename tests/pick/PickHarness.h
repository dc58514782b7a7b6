#pragma once

#include "windows/common/Navigator.h"
#include "windows/pick/PickWindow.h"
#include "support/TestSupport.h"

#include <QAbstractButton>

#include <memory>
#include <string>
#include <vector>

namespace ombrix::test {

// Items of an Items file, each as its lines, behind a heading; the bytes of
// the file and of the Pikitems that a list of item numbers must give are
// built from the same lines.
struct ItemsFixture {
    std::vector<std::string> heading;
    std::vector<std::vector<std::string>> items;
    // The file ends without a line end after its last line.
    bool openLastLine = false;

    // count items named "# Genus<k> species<k>/", item k with k % 3
    // description lines.
    static ItemsFixture numbered(int count);

    std::string bytes() const;
    // Pikitems for these item numbers, taken in this order (numbers beyond
    // the last item take nothing).
    std::string pikitems(const std::vector<int>& numbers) const;
    // The list rows for these item numbers.
    std::vector<std::string> rows(const std::vector<int>& numbers) const;
};

// The five head lines of every Pikitems.
std::string pikitemsHead();
// A list row: the number with its sign blank, padded to 8, then the name.
std::string listRow(int number, const std::string& name);
std::string notFoundMessage(int number, int count);

// A Pick window in a fresh folder, shown, with messages recorded.
class PickHarness {
public:
    PickHarness();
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
    struct Launcher : Navigator {
        int shown = 0;
        void showLauncher() override { ++shown; }
    };

    Launcher m_launcher;
    TempDir m_dir;
    RecordedMessages m_messages;
    std::unique_ptr<PickWindow> m_window;
};

} // namespace ombrix::test

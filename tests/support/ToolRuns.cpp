/*
 * Drives the tools' windows as a user would: fills in boxes, clicks buttons and returns the
 * messages recorded meanwhile. Each window is made at its first use and kept by the ToolRuns
 * object, so a later run meets the state an earlier one left. That is why some runs first click
 * Cancel and why options are clicked anew each time. The functions at the end build expected texts
 * and compare long outputs.
 */
#include "support/ToolRuns.h"

#include "support/NamesFixtures.h"
#include "windows/mix/MixWindow.h"
#include "windows/movenew/MoveNewWindow.h"
#include "windows/names/NamesWindow.h"
#include "windows/pick/PickWindow.h"
#include "support/WindowSupport.h"
#include "windows/twocol/TwoColWindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace ombrix::test {

namespace {

// Fills the boxes in the order given, chooses the option last and presses OK. A click is handled
// before click() returns, so what the run reports by then is in the result. Without an option the
// radio buttons stay as they were.
std::vector<std::string> pressOk(QWidget& window, const std::vector<std::pair<const char*, std::string>>& typed,
                                 const char* option = nullptr)
{
    RecordedMessages messages;
    window.show();
    for (const auto& [box, text] : typed)
        child<QLineEdit>(&window, box)->setText(QString::fromStdString(text));
    if (option)
        child<QRadioButton>(&window, option)->click();
    // click() does nothing on a disabled button, so a window left with OK disabled would give no
    // run and no error here; mix() and moveNew() see to that beforehand.
    child<QPushButton>(&window, "cmdOK")->click();
    return messages.take();
}

template <typename Window>
Window& made(std::unique_ptr<Window>& window, Navigator& navigator, const RunMachine& machine)
{
    // Later calls ignore navigator and machine, as the window keeps those it was made with.
    if (!window)
        window = std::make_unique<Window>(navigator, machine);
    return *window;
}

} // namespace

ToolRuns::ToolRuns(RunMachine machine) : m_machine(machine) {}
// Defaulted here, where the includes above make the window types complete, as unique_ptr needs in
// order to delete them.
ToolRuns::~ToolRuns() = default;

NamesWindow& ToolRuns::namesWindow() { return made(m_names, *this, m_machine); }
TwoColWindow& ToolRuns::twoColWindow() { return made(m_twoCol, *this, m_machine); }
MixWindow& ToolRuns::mixWindow() { return made(m_mix, *this, m_machine); }
MoveNewWindow& ToolRuns::moveNewWindow() { return made(m_moveNew, *this, m_machine); }
PickWindow& ToolRuns::pickWindow() { return made(m_pick, *this, m_machine); }

std::vector<std::string> ToolRuns::names(const std::string& path, bool straightList,
                                         const std::string& namesPerColumn)
{
    // One of the two options is clicked on each run, so the choice of an earlier run does not
    // carry over.
    return pressOk(namesWindow(), {{"txtPathname", path}, {"txtNamesPerCol", namesPerColumn}},
                   straightList ? "optLongList" : "opt2Col");
}

std::vector<std::string> ToolRuns::twoCol(const std::string& path, const std::string& heading,
                                          const std::string& namesPerColumn)
{
    return pressOk(twoColWindow(),
                   {{"txtPathname", path}, {"txtHeader", heading}, {"txtNamesPerCol", namesPerColumn}});
}

std::vector<std::string> ToolRuns::mix(const std::string& donor, const std::string& recipient)
{
    // A finished run leaves OK disabled until Cancel.
    if (m_mix && !child<QPushButton>(m_mix.get(), "cmdOK")->isEnabled())
        child<QPushButton>(m_mix.get(), "cmdCancel")->click();
    return pressOk(mixWindow(), {{"txtDonor", donor}, {"txtRecip", recipient}});
}

std::vector<std::string> ToolRuns::moveNew(const std::string& folder)
{
    // Before the first run there is no window yet, and so nothing to cancel.
    if (m_moveNew && !child<QPushButton>(m_moveNew.get(), "cmdOK")->isEnabled())
        child<QPushButton>(m_moveNew.get(), "cmdCancel")->click();
    return pressOk(moveNewWindow(), {{"txtPath", folder}});
}

namespace {

// A finished selection leaves Cancel the only way on.
void readyPick(PickWindow& window)
{
    if (child<QPushButton>(&window, "cmdCancel")->isEnabled() && !child<QWidget>(&window, "fraChoice")->isEnabled())
        child<QPushButton>(&window, "cmdCancel")->click();
}

} // namespace

std::vector<std::string> ToolRuns::pickFromFile(const std::string& items, const std::string& numbers)
{
    // pickWindow() makes the window if need be, so m_pick may be used directly from here on.
    readyPick(pickWindow());
    child<QRadioButton>(m_pick.get(), "optFile")->click();
    return pressOk(*m_pick, {{"txtPathname", items}, {"txtNumbers", numbers}});
}

std::vector<std::string> ToolRuns::pickTyped(const std::string& items, const std::vector<std::string>& lines)
{
    readyPick(pickWindow());
    // Recording starts before the first line is entered, because messages may come at any Enter
    // and not just at Finish.
    RecordedMessages messages;
    m_pick->show();
    child<QRadioButton>(m_pick.get(), "optKeyboard")->click();
    child<QLineEdit>(m_pick.get(), "txtPathname")->setText(QString::fromStdString(items));
    // A failure hides the window; what is left is not pressed.
    for (const std::string& line : lines) {
        child<QLineEdit>(m_pick.get(), "txtNumbers")->setText(QString::fromStdString(line));
        child<QPushButton>(m_pick.get(), "cmdEnter")->click();
        // If the second of three lines hides the window, the third is not entered, Finish is not
        // clicked, and the messages so far are returned.
        if (!m_pick->isVisible())
            return messages.take();
    }
    child<QPushButton>(m_pick.get(), "cmdFinish")->click();
    return messages.take();
}

std::vector<std::string> listRows(QWidget& window, const char* list)
{
    std::vector<std::string> rows;
    const QListWidget* box = child<QListWidget>(&window, list);
    for (int i = 0; i < box->count(); ++i)
        rows.push_back(box->item(i)->text().toStdString());
    return rows;
}

// Joins the lines of the two-argument namesHeading; the date is the default of FixedToday, so the
// run needs a clock with that text to match.
std::string namesHeading(const std::string& fileName) { return crlfLines(namesHeading(fileName, "22/12/2026")); }

std::string closingLines(int count)
{
    // For 3 this gives an empty line and then "Number of names =   3 " with its trailing blank,
    // both ended by CR LF.
    return crlfLines({"", "Number of names =   " + std::to_string(count) + " "});
}

// The beep is an entry of its own, ahead of the text, so one error counts as two entries.
std::vector<std::string> errorReport(int kind) { return {"\a", "Error number   " + std::to_string(kind)}; }

::testing::AssertionResult sameBytes(const std::string& expected, const std::string& actual)
{
    if (expected == actual)
        return ::testing::AssertionSuccess();
    // With both ends given, mismatch stops at the shorter text: for "abc" and "abcd" the
    // difference is at byte 3.
    const auto [e, a] = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    const std::size_t at = static_cast<std::size_t>(e - expected.begin());
    // Shows up to 40 bytes of context before the difference: at byte 100 the excerpts cover bytes
    // 60 to 139. As from never exceeds at, it lies within both texts and substr cannot throw.
    const std::size_t from = at > 40 ? at - 40 : 0;
    return ::testing::AssertionFailure() << "sizes " << expected.size() << " and " << actual.size()
                                         << ", first difference at byte " << at << ": expected \""
                                         << escaped(expected.substr(from, 80)) << "\", got \""
                                         << escaped(actual.substr(from, 80)) << "\"";
}

} // namespace ombrix::test

/*
 * Fills the boxes of one Names window, clicks its buttons in code and hands back the messages
 * recorded meanwhile. The runner makes the window in its constructor and passes itself as the
 * navigator, so later runs go on in the same window. The remaining functions build expected texts
 * and compare output with them; the heading has its date written in, so it matches only output
 * made on that date.
 */
#include <gtest/gtest.h>

#include "RunNames.h"

#include "support/TestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace ombrix::test {

NamesRunner::NamesRunner() : m_window(std::make_unique<NamesWindow>(*this)) {}

NamesRunner::~NamesRunner() = default;

std::vector<std::string> NamesRunner::run(const std::string& path, bool straightList,
                                          const std::string& namesPerColumn)
{
    RecordedMessages messages;
    m_window->show();
    child<QLineEdit>(m_window.get(), "txtPathname")->setText(QString::fromStdString(path));
    // One of the two buttons is clicked in every run, so the format of an earlier run does not
    // carry over.
    child<QRadioButton>(m_window.get(), straightList ? "optLongList" : "opt2Col")->click();
    child<QLineEdit>(m_window.get(), "txtNamesPerCol")->setText(QString::fromStdString(namesPerColumn));
    child<QPushButton>(m_window.get(), "cmdOK")->click();
    return messages.take();
}

std::string namesHeading(const std::string& fileName)
{
    return crlfLines({"", "", "Taxon list   " + fileName + "   22/12/2026", "", "", ""});
}

std::string namesClosing(int count)
{
    return crlfLines({"", "Number of names =   " + std::to_string(count) + " "});
}

std::vector<std::string> errorReport(int kind)
{
    return {"\a", "Error number   " + std::to_string(kind)};
}

::testing::AssertionResult sameBytes(const std::string& expected, const std::string& actual)
{
    if (expected == actual)
        return ::testing::AssertionSuccess();
    // Where one text is the start of the other, they part at the shorter one's end: "abc" against
    // "abcd" gives byte 3.
    const auto [e, a] = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    const std::size_t at = static_cast<std::size_t>(e - expected.begin());
    const std::size_t from = at > 40 ? at - 40 : 0;
    return ::testing::AssertionFailure() << "sizes " << expected.size() << " and " << actual.size()
                                         << ", first difference at byte " << at << ": expected \""
                                         << escaped(expected.substr(from, 80)) << "\", got \""
                                         << escaped(actual.substr(from, 80)) << "\"";
}

} // namespace ombrix::test

/*
 * Works out the expected Pikitems and list rows from the fixture's own lines, without asking the
 * window, and works the window through its named controls. A test puts an Items file in place with
 * useItems, enters numbers or clicks buttons, and then compares the window's list and the written
 * file with the fixture's answers. One harness keeps one window for its whole life: an ending
 * hides it and showAgain brings it back.
 */
#include "PickHarness.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace ombrix::test {

ItemsFixture ItemsFixture::numbered(int count)
{
    ItemsFixture fixture;
    fixture.heading = {"*HEADING", "", "Trees of the garden"};
    for (int k = 1; k <= count; ++k) {
        const std::string n = std::to_string(k);
        std::vector<std::string> item = {"# Genus" + n + " species" + n + "/"};
        // Items 1, 2 and 3 get 1, 2 and 0 description lines, so every third item is its item line
        // alone.
        for (int j = 1; j <= k % 3; ++j)
            item.push_back("description " + n + "." + std::to_string(j));
        fixture.items.push_back(item);
    }
    return fixture;
}

std::string ItemsFixture::bytes() const
{
    std::vector<std::string> lines = heading;
    for (const auto& item : items)
        lines.insert(lines.end(), item.begin(), item.end());
    std::string text = crlfLines(lines);
    // Drops the final CR LF, two bytes; the test for empty text keeps the size from wrapping below
    // zero.
    if (openLastLine && !text.empty())
        text.resize(text.size() - 2);
    return text;
}

std::string ItemsFixture::pikitems(const std::vector<int>& numbers) const
{
    std::vector<std::string> lines;
    // Numbers start at 1 and the vector at 0. A number given twice is copied twice, and 0 is
    // skipped like one past the end.
    for (int n : numbers)
        if (n >= 1 && n <= static_cast<int>(items.size()))
            lines.insert(lines.end(), items[n - 1].begin(), items[n - 1].end());
    return pikitemsHead() + crlfLines(lines);
}

std::vector<std::string> ItemsFixture::rows(const std::vector<int>& numbers) const
{
    std::vector<std::string> result;
    for (int n : numbers) {
        if (n < 1 || n > static_cast<int>(items.size()))
            continue;
        const std::string& line = items[n - 1].front();
        // Cuts the leading "# " and the final "/": "# Genus3 species3/" has 18 characters, so 15
        // are taken from position 2. The line needs at least three characters.
        result.push_back(listRow(n, line.substr(2, line.size() - 3)));
    }
    return result;
}

std::string pikitemsHead() { return crlfLines({"", "*SHOW:  Selected items.", "", "*ITEM DESCRIPTIONS", ""}); }

std::string listRow(int number, const std::string& name)
{
    std::string row = " " + std::to_string(number);
    // " 12" has three characters and gets five blanks. More than seven digits would make the count
    // wrap.
    row.append(8 - row.size(), ' ');
    return row + name;
}

std::string notFoundMessage(int number, int count)
{
    return "Item number " + std::to_string(number) + " not found.\r\nFile only contains " + std::to_string(count) +
           " items.";
}

// The header declares the window after the launcher, the folder and the message recorder, so they
// exist before it and outlive it.
PickHarness::PickHarness() : m_window(std::make_unique<PickWindow>(m_launcher))
{
    m_window->show();
    m_window->activateWindow();
    // Activation arrives through the event loop, so a test must not type before it has happened.
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
}

PickHarness::~PickHarness() = default;

std::string PickHarness::useItems(const std::string& bytes, const std::string& name)
{
    const std::string path = m_dir.file(name);
    writeFile(path, bytes);
    typePath(path);
    return path;
}

void PickHarness::typePath(const std::string& text)
{
    control<QLineEdit>("txtPathname")->setText(QString::fromStdString(text));
}

void PickHarness::typeNumbers(const std::string& text)
{
    control<QLineEdit>("txtNumbers")->setText(QString::fromStdString(text));
}

void PickHarness::enter(const std::string& line)
{
    typeNumbers(line);
    click("cmdEnter");
}

void PickHarness::click(const char* button) { control<QPushButton>(button)->click(); }

void PickHarness::chooseFile() { control<QRadioButton>("optFile")->click(); }

void PickHarness::chooseKeyboard() { control<QRadioButton>("optKeyboard")->click(); }

void PickHarness::showAgain()
{
    // Changes nothing on a window that is still visible; there the activation is what counts.
    m_window->show();
    m_window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
}

std::string PickHarness::numbersText() { return control<QLineEdit>("txtNumbers")->text().toStdString(); }

std::string PickHarness::openMarker()
{
    // Without the property this gives an empty text, which matches neither "0" nor "1".
    return control<QPushButton>("cmdEnter")->property("tag").toString().toStdString();
}

std::vector<std::string> PickHarness::rows()
{
    std::vector<std::string> result;
    const QListWidget* list = control<QListWidget>("lstPicked");
    // The texts come out as UTF-8, whereas pikitems() gives the raw bytes of the file.
    for (int i = 0; i < list->count(); ++i)
        result.push_back(list->item(i)->text().toStdString());
    return result;
}

std::string PickHarness::pikitems() const { return readFile(pikitemsPath()); }

} // namespace ombrix::test

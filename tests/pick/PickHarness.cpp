/*
 * Holds a pick window with its launcher and folder, and lets the tests work it through the names
 * of its controls. Typing only sets text; the window acts on it when a button is clicked, and its
 * handlers have run by the time the click returns.
 */
#include "PickHarness.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace ombrix::test {

// The window is built with m_launcher, so m_launcher must be declared before m_window in the
// class.
PickHarness::PickHarness(RunMachine machine) : m_window(std::make_unique<PickWindow>(m_launcher, machine))
{
    m_window->show();
    m_window->activateWindow();
    // Activation comes from the window system some time after the request. Without the wait a test
    // could press buttons before the window has become active.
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
    // On a window that is still visible show() changes nothing, and the activation alone makes the
    // return.
    m_window->show();
    m_window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
}

std::string PickHarness::numbersText() { return control<QLineEdit>("txtNumbers")->text().toStdString(); }

std::string PickHarness::openMarker()
{
    // Gives an empty string when the button has no such property, so a missing marker differs from
    // "0".
    return control<QPushButton>("cmdEnter")->property("tag").toString().toStdString();
}

std::vector<std::string> PickHarness::rows()
{
    std::vector<std::string> result;
    const QListWidget* list = control<QListWidget>("lstPicked");
    for (int i = 0; i < list->count(); ++i)
        result.push_back(list->item(i)->text().toStdString());
    return result;
}

std::string PickHarness::pikitems() const { return readFile(pikitemsPath()); }

} // namespace ombrix::test

#pragma once

#include "windows/common/ProgramWindow.h"
#include "core/pick/PickReport.h"
#include "core/pick/PickRun.h"

#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ombrix {

class GrowingList;
class Navigator;

// The Pick window: the Items file's path, and item numbers typed line by line
// (Enter, then Finish) or read from a numbers file (OK). Every item taken is
// listed under "Items selected" and copied to Pikitems beside the Items file.
//
// The selection's open marker is shown in the "tag" property of cmdEnter: "0"
// when the next Enter opens the selection's files, "1" when they are open.
class PickWindow : public ProgramWindow, private PickReport {
    Q_OBJECT
public:
    // Its runs work on machine: the real system calls and clock unless a
    // test gives others.
    explicit PickWindow(Navigator& navigator, RunMachine machine = {}, QWidget* parent = nullptr);

    void openFile(const QFileInfo& file) override;

protected:
    void activate() override;

private:
    void buildControls();
    void chooseKeyboard();
    void chooseFile();
    void enter();
    void finish();
    void pickFromFile();
    void cancel();
    void returnToLauncher();
    void showOpenMarker();
    void updateEnabledStates();

    void addListEntry(std::string_view entry) override;
    void message(const RunMessage& message) override;
    void takingStarts() override;
    void takingEnded() override;
    void finishing() override;

    Navigator& m_navigator;
    // The selection in progress, with the files it holds open between presses.
    PickRun m_run;

    QLineEdit* m_pathname = nullptr;
    GrowingList* m_picked = nullptr;
    QGroupBox* m_choice = nullptr;
    QRadioButton* m_keyboard = nullptr;
    QRadioButton* m_file = nullptr;
    QLabel* m_wait = nullptr;
    QWidget* m_keyboardShape = nullptr;
    QLabel* m_numberInfo = nullptr;
    QLineEdit* m_numbers = nullptr;
    QPushButton* m_enter = nullptr;
    QPushButton* m_finish = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace ombrix

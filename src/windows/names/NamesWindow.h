#pragma once

#include "core/common/RunContext.h"
#include "windows/common/ProgramWindow.h"
#include "core/names/NamesRun.h"

#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ombrix {

class Navigator;

// The Names window: the Items file's path, the format and the names per
// column; OK writes Names.txt beside the Items file.
class NamesWindow : public ProgramWindow, private NamesRunReport {
    Q_OBJECT
public:
    // Its runs work on machine: the real system calls and clock unless a
    // test gives others.
    explicit NamesWindow(Navigator& navigator, RunMachine machine = {}, QWidget* parent = nullptr);

    void openFile(const QFileInfo& file) override;

protected:
    void activate() override;

private:
    void buildControls();
    void run();
    void message(const RunMessage& message) override;
    void writingStarts() override;
    void writingEnded() override;
    void returnToLauncher();
    void cancel();

    Navigator& m_navigator;
    RunMachine m_machine;

    QLineEdit* m_pathname = nullptr;
    QGroupBox* m_format = nullptr;
    QRadioButton* m_twoColumn = nullptr;
    QRadioButton* m_straightList = nullptr;
    QLineEdit* m_namesPerColumn = nullptr;
    QLabel* m_wait = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace ombrix

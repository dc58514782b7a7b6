#pragma once

#include "core/common/RunContext.h"
#include "windows/common/ProgramWindow.h"
#include "core/twocol/TwoColRun.h"

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ombrix {

class Navigator;

// The TwoCol window: the path of a list report exported as text, the heading
// and the names per column; OK writes TwoCol.txt beside the report.
class TwoColWindow : public ProgramWindow, private TwoColRunReport {
    Q_OBJECT
public:
    // Its runs work on machine: the real system calls and clock unless a
    // test gives others.
    explicit TwoColWindow(Navigator& navigator, RunMachine machine = {}, QWidget* parent = nullptr);

    void openFile(const QFileInfo& file) override;

protected:
    void activate() override;

private:
    void buildControls();
    void run();
    void message(const RunMessage& message) override;
    void readingEnded() override;
    void returnToLauncher();
    void cancel();

    Navigator& m_navigator;
    RunMachine m_machine;

    QLineEdit* m_pathname = nullptr;
    QLineEdit* m_header = nullptr;
    QLineEdit* m_namesPerColumn = nullptr;
    QLabel* m_wait = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace ombrix

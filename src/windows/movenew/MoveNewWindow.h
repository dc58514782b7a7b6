#pragma once

#include "core/common/RunContext.h"
#include "windows/common/ProgramWindow.h"
#include "core/movenew/FolderListing.h"
#include "core/movenew/MoveNewReport.h"

#include <string>

class QLineEdit;
class QPushButton;

namespace ombrix {

class ChooseNameWindow;
class GrowingList;
class Navigator;

// The MoveNew window: a folder typed, and OK installs its .new files; the
// three lists show, one row per .new file, its name, the name it has now and
// the name under which the file it replaced was saved. The results stay until
// Cancel.
class MoveNewWindow : public ProgramWindow, private MoveNewReport {
    Q_OBJECT
public:
    // Its runs work on machine: the real system calls and clock unless a
    // test gives others.
    explicit MoveNewWindow(Navigator& navigator, RunMachine machine = {}, QWidget* parent = nullptr);

    void openFile(const QFileInfo& file) override;

private:
    void buildControls();
    void run();
    // Cancel, and the run's way back to the launcher.
    void returnToLauncher();

    GrowingList* listFor(List list) const;
    void appendRow(List list, const std::string& text) override;
    void clearRows(List list) override;
    void installStarting() override;
    void message(const RunMessage& message) override;
    std::string chooseTarget(const TargetQuestion& question) override;

    Navigator& m_navigator;
    RunMachine m_machine;
    // filFiles: the hidden folder listing, read by the dialog as it stands.
    FolderListing m_files;
    ChooseNameWindow* m_chooseName = nullptr;

    QLineEdit* m_path = nullptr;
    GrowingList* m_new = nullptr;
    GrowingList* m_mid = nullptr;
    GrowingList* m_old = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace ombrix

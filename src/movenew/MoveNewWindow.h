#pragma once

#include "common/ProgramWindow.h"
#include "movenew/FolderListing.h"
#include "movenew/MoveNewDisplay.h"

#include <string>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace ombrix {

class ChooseNameWindow;
class Navigator;

// The MoveNew window: a folder typed, and OK installs its .new files; the
// three lists show, one row per .new file, its name, the name it has now and
// the name under which the file it replaced was saved. The results stay until
// Cancel.
class MoveNewWindow : public ProgramWindow, private MoveNewDisplay {
    Q_OBJECT
public:
    explicit MoveNewWindow(Navigator& navigator, QWidget* parent = nullptr);

private:
    void buildControls();
    void run();
    // Cancel, and the run's way back to the launcher.
    void returnToLauncher();

    QListWidget* listFor(List list) const;
    void appendRow(List list, const std::string& text) override;
    void clearRows(List list) override;
    void installStarting() override;
    void message(const RunMessage& message) override;
    std::string chooseTarget(const TargetQuestion& question) override;

    Navigator& m_navigator;
    // filFiles: the hidden folder listing, read by the dialog as it stands.
    FolderListing m_files;
    ChooseNameWindow* m_chooseName = nullptr;

    QLineEdit* m_path = nullptr;
    QListWidget* m_new = nullptr;
    QListWidget* m_mid = nullptr;
    QListWidget* m_old = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace ombrix

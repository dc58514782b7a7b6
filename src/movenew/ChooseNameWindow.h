#pragma once

#include "common/ProgramWindow.h"

class QEventLoop;
class QLabel;
class QListWidget;
class QPushButton;

namespace ombrix {

class FolderListing;

// The modal choose-target dialog of a MoveNew run: it offers the base name
// kept in the owner window's tag and the names of the owner's folder listing
// that share its stem, and leaves the entry picked in its own tag.
class ChooseNameWindow : public ProgramWindow {
    Q_OBJECT
public:
    ChooseNameWindow(const ProgramWindow& owner, const FolderListing& files, QWidget* parent = nullptr);

    // Shows the dialog and returns once a pick has hidden it again.
    void showModal();

protected:
    void activate() override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildControls();
    void confirm();

    const ProgramWindow& m_owner;
    const FolderListing& m_files;
    QEventLoop* m_wait = nullptr;

    QLabel* m_info = nullptr;
    QListWidget* m_choice = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace ombrix

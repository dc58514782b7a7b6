#pragma once

#include "core/common/RunContext.h"
#include "windows/common/ProgramWindow.h"
#include "core/mix/MixReport.h"

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ombrix {

class GrowingList;
class Navigator;

// The Mix window: the donor and recipient paths; OK merges the donor's items
// into a copy of the recipient and lists the names replaced.
class MixWindow : public ProgramWindow, private MixReport {
    Q_OBJECT
public:
    // Its runs work on machine: the real system calls and clock unless a
    // test gives others.
    explicit MixWindow(Navigator& navigator, RunMachine machine = {}, QWidget* parent = nullptr);

    void openFile(const QFileInfo& file) override;

protected:
    void activate() override;

private:
    void buildControls();
    void run();
    void returnToLauncher();
    void cancel();
    void addOverwritten(const std::string& nameKey) override;
    void message(const RunMessage& message) override;
    void orderWarning(const RunMessage& warning) override;
    void mergeStarts() override;
    void outputsOpen() override;
    void mergeEnded() override;

    Navigator& m_navigator;
    RunMachine m_machine;
    // The user asked to see no more order warnings in this run; those not
    // shown since.
    bool m_orderWarningsSilenced = false;
    int m_warningsNotShown = 0;

    QLineEdit* m_donor = nullptr;
    QLineEdit* m_recip = nullptr;
    GrowingList* m_list = nullptr;
    QLabel* m_wait = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace ombrix

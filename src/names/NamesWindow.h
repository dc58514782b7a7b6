#pragma once

#include "common/ChannelTable.h"
#include "common/ProgramWindow.h"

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
class NamesWindow : public ProgramWindow {
    Q_OBJECT
public:
    explicit NamesWindow(Navigator& navigator, QWidget* parent = nullptr);

protected:
    void activate() override;

private:
    void buildControls();
    void run();
    void reportFileError(int kind);
    void returnToLauncher();
    void cancel();

    Navigator& m_navigator;
    ChannelTable m_channels;
    std::string m_inputPath;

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

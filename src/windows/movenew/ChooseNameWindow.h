#pragma once

#include "windows/common/ProgramWindow.h"
#include "core/movenew/TargetQuestion.h"

#include <string>
#include <vector>

class QEventLoop;
class QListWidget;
class QPushButton;

namespace ombrix {

class QuestionLabel;

// The modal choose-target dialog of a MoveNew run: it asks what to do with a
// FILE.NEW whose FILE is missing, offers the choices it is given and leaves
// the entry picked in its own tag.
class ChooseNameWindow : public ProgramWindow {
    Q_OBJECT
public:
    explicit ChooseNameWindow(QWidget* parent = nullptr);

    // Shows the question with its choices (the base name first, selected)
    // and returns, once a pick has hidden the dialog again, the choice
    // picked: its bytes as given, whatever they show as.
    std::string ask(const TargetQuestion& question);

protected:
    void hideEvent(QHideEvent* event) override;
    // Return and keypad Enter confirm nothing: the pick is made with OK or a
    // double-click only.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void fill(const TargetQuestion& question);
    void confirm();

    QEventLoop* m_wait = nullptr;
    std::string m_answer;

    QuestionLabel* m_info = nullptr;
    QListWidget* m_choice = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace ombrix

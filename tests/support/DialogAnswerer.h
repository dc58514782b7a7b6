#pragma once

#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace ombrix {
class ChooseNameWindow;
}

namespace ombrix::test {

// Answers the modal choose-target dialog while a test waits in it: each time
// the dialog is up and has filled itself for a new showing, the next action
// runs on it. It notes what each showing offered.
class DialogAnswerer : public QObject {
public:
    using Action = std::function<void(ChooseNameWindow& dialog)>;

    explicit DialogAnswerer(std::deque<Action> actions);
    ~DialogAnswerer();

    // Selects the entry with this text and clicks OK.
    static Action pick(const std::string& entry);

    // For each showing: the entries of lstChoice, the caption of lblInfo and
    // the entry selected when it came up.
    std::vector<std::vector<std::string>> offered;
    std::vector<std::string> questions;
    std::vector<std::string> selected;
    std::size_t unused() const { return m_actions.size(); }

protected:
    // Each showing of the dialog arms the next action.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void poll();

    std::deque<Action> m_actions;
    QTimer m_timer;
    bool m_armed = false;
};

} // namespace ombrix::test

#pragma once

#include "core/movenew/MoveNewDisplay.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ombrix {

// MoveNew's run on the command line: its messages printed, its rows kept for
// --verbose, and the choose-target question answered from --choose, else on
// the terminal, else not at all: a .new file without an answer stays as it is.
class MoveNewConsole : public MoveNewDisplay {
public:
    // answers: the answer for each .new file's name, from --choose.
    MoveNewConsole(std::map<std::string, std::string> answers, bool askOnTerminal);

    void message(const RunMessage& message) override;
    void appendRow(List list, const std::string& text) override;
    void clearRows(List list) override;
    std::string chooseTarget(const TargetQuestion& question) override;

    // The rows of the three lists as the window shows them at the end of the
    // run, one line per .new file, the lists apart by tabs.
    std::string rowsText() const;
    // An answer of --choose that the question did not offer.
    bool refusedAnswer() const { return m_refused; }
    // The names of --choose that no question asked about.
    std::vector<std::string> unaskedNames() const;

private:
    std::string leaveUnchanged(const std::string& newName, const std::string& why);

    std::map<std::string, std::string> m_answers;
    std::set<std::string> m_asked;
    bool m_askOnTerminal;
    bool m_refused = false;
    std::array<std::vector<std::string>, 3> m_rows;
};

} // namespace ombrix

#pragma once

#include "cli/RunConsole.h"
#include "core/movenew/MoveNewReport.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ombrix {

// MoveNew's run on the command line: its messages printed, its rows kept for
// --verbose, and the choose-target question answered from --choose, else on
// the terminal, else not at all: a .new file without an answer stays as it is,
// which is a warning (exit status 3 under --strict) however it came about.
//
// A --choose NAME is the .new file's name as listed or as messages show it
// (bytes that are not UTF-8 as \xe9), matched as MoveNew matches names,
// without regard to case where the exact spelling names no .new file; an
// ANSWER likewise names one of the entries offered.
class MoveNewConsole : public MoveNewReport {
public:
    // answers: the answer for each NAME given with --choose.
    MoveNewConsole(RunConsole& console, std::map<std::string, std::string> answers, bool askOnTerminal);

    void message(const RunMessage& message) override { m_console.message(message); }
    void appendRow(List list, const std::string& text) override;
    void clearRows(List list) override;
    std::string chooseTarget(const TargetQuestion& question) override;

    // The rows of the three lists as the window shows them at the end of the
    // run, one line per .new file, the lists apart by tabs.
    std::string rowsText() const;
    // The names of --choose that no question asked about.
    std::vector<std::string> unaskedNames() const;

private:
    std::string leaveUnchanged(const std::string& newName, const std::string& why);
    // The NAME of --choose that answers for the .new file, or none.
    const std::string* answerFor(const std::string& newName) const;

    RunConsole& m_console;
    std::map<std::string, std::string> m_answers;
    std::set<std::string> m_used;
    bool m_askOnTerminal;
    std::array<std::vector<std::string>, 3> m_rows;
};

} // namespace ombrix

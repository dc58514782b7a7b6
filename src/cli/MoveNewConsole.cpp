/*
 * Takes the window's place during a run: the run calls in with messages, rows and questions, and
 * the command reads the gathered results afterwards. Each question leaves a trace, in m_asked and,
 * for an unusable answer, in m_refused, so unaskedNames and refusedAnswer are complete only once
 * the run has ended.
 */
#include "cli/MoveNewConsole.h"

#include "cli/ConsoleOutput.h"
#include "cli/TerminalChoice.h"

#include <algorithm>
#include <iostream>

namespace ombrix {

MoveNewConsole::MoveNewConsole(std::map<std::string, std::string> answers, bool askOnTerminal)
    : m_answers(std::move(answers)), m_askOnTerminal(askOnTerminal)
{
}

void MoveNewConsole::message(const RunMessage& message) { printMessage(message); }

void MoveNewConsole::appendRow(List list, const std::string& text)
{
    m_rows[static_cast<std::size_t>(list)].push_back(text);
}

void MoveNewConsole::clearRows(List list) { m_rows[static_cast<std::size_t>(list)].clear(); }

// The .new file's own name is the answer that leaves it alone, so this prints the reason and hands
// newName back for chooseTarget to return.
std::string MoveNewConsole::leaveUnchanged(const std::string& newName, const std::string& why)
{
    printError("ombrixutils: " + newName + " left unchanged: " + why + "\n");
    return newName;
}

std::string MoveNewConsole::chooseTarget(const TargetQuestion& question)
{
    const std::string& newName = question.newName;
    // Recorded before the answer is looked up, so that a refused answer still counts as asked
    // about and unaskedNames does not list it as well.
    m_asked.insert(newName);
    const auto given = m_answers.find(newName);
    if (given != m_answers.end()) {
        const std::vector<std::string>& choices = question.choices;
        if (std::find(choices.begin(), choices.end(), given->second) != choices.end())
            return given->second;
        // A refused answer is final for this file: the terminal is not asked instead, even when
        // there is one.
        m_refused = true;
        std::string offered;
        for (const std::string& choice : choices)
            offered += (offered.empty() ? "" : ", ") + choice;
        return leaveUnchanged(newName, "--choose answers " + given->second +
                                           ", which is not among the entries offered (" + offered + ")");
    }
    if (!m_askOnTerminal)
        return leaveUnchanged(newName,
                              "no answer given with --choose " + newName + "=ANSWER, and no terminal to ask on");
    if (const auto chosen = askOnTerminal(question.text, question.choices, std::cin))
        return *chosen;
    return leaveUnchanged(newName, "no answer read");
}

std::string MoveNewConsole::rowsText() const
{
    // The lists may differ in length, so the longest sets the number of lines and the others leave
    // empty fields. With lists of 2, 1 and 0 rows, the second line is the first list's row
    // followed by two tabs.
    std::size_t rows = 0;
    for (const auto& list : m_rows)
        rows = std::max(rows, list.size());
    std::string text;
    for (std::size_t i = 0; i < rows; ++i) {
        for (std::size_t list = 0; list < m_rows.size(); ++list) {
            if (list > 0)
                text += '\t';
            if (i < m_rows[list].size())
                text += m_rows[list][i];
        }
        text += '\n';
    }
    return text;
}

std::vector<std::string> MoveNewConsole::unaskedNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, answer] : m_answers) {
        if (!m_asked.contains(name))
            names.push_back(name);
    }
    return names;
}

} // namespace ombrix

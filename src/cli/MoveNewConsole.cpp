/*
 * Answers the run's choose-target questions and stores the rows it lists, while messages go on to
 * the RunConsole. A question is settled by the first source that applies: an answer from --choose,
 * the terminal, or leaving the file as it is with a warning. The rows serve twice: --choose names
 * are matched against those listed under List::New, and rowsText joins the lists into lines for
 * printing.
 */
#include "cli/MoveNewConsole.h"

#include "cli/CommandLineText.h"
#include "cli/ConsoleOutput.h"
#include "cli/TerminalChoice.h"
#include "core/common/MessageCatalogue.h"

#include <algorithm>
#include <iostream>

namespace ombrix {

MoveNewConsole::MoveNewConsole(RunConsole& console, std::map<std::string, std::string> answers, bool askOnTerminal)
    : m_console(console), m_answers(std::move(answers)), m_askOnTerminal(askOnTerminal)
{
}

void MoveNewConsole::appendRow(List list, const std::string& text)
{
    m_rows[static_cast<std::size_t>(list)].push_back(text);
}

void MoveNewConsole::clearRows(List list) { m_rows[static_cast<std::size_t>(list)].clear(); }

// Gives back the .new file's own name as the choice, after noting the warning that --strict
// counts.
std::string MoveNewConsole::leaveUnchanged(const std::string& newName, const std::string& why)
{
    m_console.warned();
    m_console.printFailureLine(newName, messageText(MessageId::LeftUnchanged, {why}));
    return newName;
}

const std::string* MoveNewConsole::answerFor(const std::string& newName) const
{
    // Every .new file is listed before the first question is asked.
    const std::vector<std::string>& newNames = m_rows[static_cast<std::size_t>(List::New)];
    if (const auto exact = m_answers.find(newName); exact != m_answers.end())
        return &exact->first;
    // A name without an exact match counts when choiceNamed resolves it to this very file; if
    // several do, the first in the map's order wins.
    for (const auto& [name, answer] : m_answers)
        if (choiceNamed(name, newNames) == newName)
            return &name;
    return nullptr;
}

std::string MoveNewConsole::chooseTarget(const TargetQuestion& question)
{
    const std::string& newName = question.newName;
    if (const std::string* name = answerFor(newName)) {
        // Marked before the answer is checked: the question was asked, so unaskedNames leaves the
        // name out even if the answer is refused.
        m_used.insert(*name);
        const std::string& given = m_answers.at(*name);
        if (const auto chosen = choiceNamed(given, question.choices))
            return *chosen;
        //: Between the entries offered in "... not among the entries offered (A, B)".
        const std::string separator = commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", ", "));
        std::string offered;
        for (const std::string& choice : question.choices)
            offered += (offered.empty() ? "" : separator) + choice;
        // A refused answer ends here; the terminal is not asked instead.
        return leaveUnchanged(newName, messageText(MessageId::AnswerNotOffered, {given, offered}));
    }
    if (!m_askOnTerminal)
        return leaveUnchanged(newName, messageText(MessageId::NoAnswerNoTerminal, {printable(newName)}));
    if (const auto chosen = askOnTerminal(question.text, question.choices, std::cin))
        return *chosen;
    return leaveUnchanged(newName, messageText(MessageId::NoAnswerRead));
}

std::string MoveNewConsole::rowsText() const
{
    std::size_t rows = 0;
    for (const auto& list : m_rows)
        rows = std::max(rows, list.size());
    std::string text;
    for (std::size_t i = 0; i < rows; ++i) {
        for (std::size_t list = 0; list < m_rows.size(); ++list) {
            if (list > 0)
                text += '\t';
            // A shorter list leaves its field empty but keeps its tab: lists of 2, 1 and 0 rows
            // give a second line of one text and two tabs.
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
        if (!m_used.contains(name))
            names.push_back(name);
    }
    return names;
}

} // namespace ombrix

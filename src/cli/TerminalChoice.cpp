/*
 * Turns a line typed on the terminal, or a name given as text, into one entry of a list.
 * askOnTerminal prints the numbered list once, then prompts until pick accepts a trimmed line or
 * input ends; pick tries the line as a number first and leaves the rest to choiceNamed. A match is
 * returned as the list spells it, not as it was typed.
 */
#include "cli/TerminalChoice.h"

#include "cli/CommandLineText.h"
#include "cli/ConsoleOutput.h"
#include "core/common/MessageCatalogue.h"
#include "core/movenew/NameRules.h"

#include <unistd.h>

#include <charconv>

namespace ombrix {

namespace {

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    // The second search cannot fail, since a character to keep was found: " 2 \r" has it first and
    // last at 1, so the length is 1 - 1 + 1.
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::optional<std::string> pick(const std::string& typed, const std::vector<std::string>& choices)
{
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), number);
    // The number must fill the whole text and lie in the list: "2x", "0" or a number too large is
    // looked up as a name instead.
    if (error == std::errc() && end == typed.data() + typed.size() && number >= 1 && number <= choices.size())
        return choices[number - 1];
    return choiceNamed(typed, choices);
}

} // namespace

std::optional<std::string> choiceNamed(const std::string& given, const std::vector<std::string>& choices)
{
    for (const std::string& choice : choices)
        if (choice == given)
            return choice;
    for (const std::string& choice : choices)
        if (printable(choice) == given)
            return choice;
    const std::string folded = foldCase(given);
    std::optional<std::string> found;
    for (const std::string& choice : choices) {
        if (foldCase(choice) != folded && foldCase(printable(choice)) != folded)
            continue;
        // Two entries that differ only in case leave no single answer; an exact spelling has
        // already returned above.
        if (found)
            return std::nullopt;
        found = choice;
    }
    return found;
}

std::optional<std::string> askOnTerminal(const std::string& question, const std::vector<std::string>& choices,
                                         std::istream& input)
{
    std::string text = messageLines(question);
    for (std::size_t i = 0; i < choices.size(); ++i)
        text += "  " + std::to_string(i + 1) + "  " + choices[i] + "\n";
    printError(text);
    for (;;) {
        printError(commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", "Choose 1-%1: "),
                                   {std::to_string(choices.size())}));
        std::string line;
        if (!std::getline(input, line)) {
            printError("\n");
            return std::nullopt;
        }
        if (const auto chosen = pick(trimmed(line), choices))
            return chosen;
        // What the dialog says when OK is pressed with nothing chosen.
        printError(messageText(MessageId::MustChooseAFile) + "\n");
    }
}

bool inputIsTerminal() { return ::isatty(STDIN_FILENO) == 1; }

} // namespace ombrix

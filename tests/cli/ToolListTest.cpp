// The manual page and the bash completion offer the commands and options of
// the tool list, as the command line takes them.
#include "core/tools/ToolList.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

using namespace ombrix;
using namespace ombrix::test;

namespace {

// Lets two texts be compared whatever their spacing or line breaks: "pick [FILE]" becomes
// "pick[FILE]".
std::string withoutBlanks(std::string text)
{
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

// The SYNOPSIS lines of the manual page, each as its words read without
// roff's macros, escapes, quotes and blanks.
std::vector<std::string> synopsisLines(const std::string& page)
{
    // The heading with its two line ends is 14 characters long, so from is the first character
    // below it. The section runs up to the next .SH heading.
    const std::size_t from = page.find("\n.SH SYNOPSIS\n") + 14;
    std::istringstream lines(page.substr(from, page.find("\n.SH ", from) - from));
    // Starts with one empty line, so that back() is valid before the first .br.
    std::vector<std::string> synopsis(1);
    for (std::string line; std::getline(lines, line);) {
        if (line == ".br") {
            synopsis.emplace_back();
            continue;
        }
        // Drops the macro's name up to the first blank and keeps its arguments: ".B ombrixutils"
        // leaves "ombrixutils".
        if (line.starts_with("."))
            line = line.substr(line.find(' ') + 1);
        line = std::regex_replace(line, std::regex(R"(\\-)"), "-");
        line = std::regex_replace(line, std::regex(R"(\\&|"| )"), "");
        // Source lines between two .br macros belong to one synopsis line and are joined without a
        // blank.
        synopsis.back() += line;
    }
    return synopsis;
}

std::vector<std::string> commandWords()
{
    std::vector<std::string> words;
    for (const ToolSpec* tool : commandOrder())
        words.push_back(tool->command);
    return words;
}

// The separator goes in front of a word once there is text before it, so "a" and "b" with " | "
// give "a | b", with none at either end.
std::string joined(const std::vector<std::string>& words, const std::string& between)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : between) + word;
    return text;
}

} // namespace

// Whole vectors are compared, so a missing, additional or misplaced synopsis line fails as well as
// a wrongly written one. The commands must stand in the order of commandOrder().
TEST(ToolList, TheManualPagesSynopsisIsEachCommandsUsage)
{
    std::vector<std::string> expected{"ombrixutils", "ombrixutils--openFILE"};
    for (const ToolSpec* tool : commandOrder()) {
        // A usage text can have several lines; each one must be a synopsis line of its own.
        std::istringstream usage(tool->usage.bytes());
        for (std::string line; std::getline(usage, line);)
            expected.push_back(withoutBlanks(line));
    }
    expected.push_back("ombrixutils--help|--version|COMMAND--help");
    EXPECT_EQ(synopsisLines(readFile(OMBRIX_MANUAL_PAGE)), expected);
}

TEST(ToolList, TheManualPageDescribesEveryCommandAndOption)
{
    const std::string page = readFile(OMBRIX_MANUAL_PAGE);
    const std::size_t commands = page.find("\n.SH COMMANDS\n");
    const std::size_t options = page.find("\n.SH OPTIONS\n");
    ASSERT_NE(commands, std::string::npos);
    ASSERT_NE(options, std::string::npos);
    for (const ToolSpec& tool : toolList()) {
        SCOPED_TRACE(tool.command);
        // The search starts at the COMMANDS heading, so a mention further up does not count, and
        // the name must fill its .B line, so a longer command that begins alike does not match.
        EXPECT_NE(page.find(".TP\n.B " + tool.command + "\n", commands), std::string::npos);
        for (const ToolOption& option : tool.options) {
            // The page writes each hyphen as roff's \-, so "--help" would be looked for as
            // "\-\-help".
            const std::string written =
                std::regex_replace(option.longName().toStdString(), std::regex("-"), R"(\-)");
            EXPECT_NE(page.find(written, options), std::string::npos) << written;
        }
    }
}

TEST(ToolList, TheCompletionOffersEveryCommandAndItsOptions)
{
    const std::string completion = readFile(OMBRIX_COMPLETION);
    // First the case label that lists the commands, then the word list offered by compgen. Both
    // must hold every command in order, with exactly these blanks.
    EXPECT_NE(completion.find("        " + joined(commandWords(), " | ") + ")\n"), std::string::npos);
    EXPECT_NE(completion.find("compgen -W '" + joined(commandWords(), " ") + " --open --help --version'"),
              std::string::npos);
    for (const ToolSpec& tool : toolList()) {
        SCOPED_TRACE(tool.command);
        std::vector<std::string> names;
        for (const ToolOption& option : tool.options) {
            names.push_back(option.longName().toStdString());
            // An option that takes a value has a completion of its own.
            if (!option.valueName.isEmpty()) {
                // Matches a case label indented by four blanks that names the option alone or
                // among others, as in "--first | --second)".
                const std::regex label("\n    ([-a-z]+ \\| )*" + names.back() + "( \\| [-a-z]+)*\\)\n");
                EXPECT_TRUE(std::regex_search(completion, label)) << names.back();
            }
        }
        // Not looked up in the tool's options but expected after them, at the end of each
        // command's list.
        names.push_back("--help");
        EXPECT_NE(completion.find("        " + tool.command + ") options='" + joined(names, " ") + "' ;;\n"),
                  std::string::npos);
    }
}

#pragma once

#include <QCommandLineParser>
#include <QStringList>

#include <string>

namespace ombrix {

struct ToolSpec;

// The options and arguments of one command (ombrixutils names ...), read by
// QCommandLineParser: an option's value as --name VALUE or --name=VALUE, a
// one-letter option as -o VALUE, and "--" ending the options.
//
// The words are the bytes the shell passed, each byte carried as one
// character (see wordsOf), so that paths and texts come back byte for byte
// whatever the locale: take them with bytes(), never as QString text.
class CommandParser {
public:
    // The tool's command, with its usage, description, options and arguments.
    explicit CommandParser(const ToolSpec& tool);

    // Reads the command's words (the command's name first). False when they
    // ask for the command's help, which is then printed; a usage error is
    // thrown as UsageError. As many positional arguments as the tool takes
    // are accepted.
    bool parse(const QStringList& words);

    bool isSet(const QString& name) const { return m_parser.isSet(name); }
    QStringList values(const QString& name) const { return m_parser.values(name); }
    // The positional arguments, as bytes.
    std::vector<std::string> arguments() const;
    // A path argument: an empty one is a usage error.
    std::string pathArgument(int index) const;
    // The option's value as bytes, empty when the option is not given; an
    // empty value given is a usage error.
    std::string pathValue(const QString& name) const;
    // The option's value as bytes when it is given; text is kept otherwise.
    void takeValue(const QString& name, std::string& text) const;
    // The option's value when it is given, as a whole number from lowest to
    // highest written in decimal digits (anything else is a usage error),
    // into text; text is kept otherwise.
    void takeWholeNumber(const QString& name, int lowest, int highest, std::string& text) const;

    const std::string& command() const { return m_command; }
    std::string usage() const;
    std::string help() const;
    // A usage error of this command; what holds the user's words as bytes.
    [[noreturn]] void fail(const std::string& what) const;

private:
    QCommandLineParser m_parser;
    std::string m_command;
    std::string m_synopsis;
    QStringList m_arguments;
    int m_minArguments;
    int m_maxArguments;
};

// "Usage: " and the synopsis (its lines apart by line breaks), as a line.
std::string usageText(const std::string& synopsis);

// The program's arguments as words for the parsers, each byte one character.
QStringList wordsOf(int argc, char** argv);
// A word, or a part of one, back as the bytes it was.
std::string bytes(const QString& word);
// What is wrong with words that the parser refused, as a usage error says it:
// an unknown option as it was given ("unknown option '-x.itm'").
std::string parseErrorOf(const QCommandLineParser& parser, const QStringList& words);

} // namespace ombrix

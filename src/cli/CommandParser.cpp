#include "cli/CommandParser.h"

#include "cli/CommandLineText.h"
#include "cli/ConsoleOutput.h"
#include "cli/UsageError.h"
#include "core/tools/ToolList.h"

#include <charconv>

namespace ombrix {

QStringList wordsOf(int argc, char** argv)
{
    // Latin-1 carries every byte as the character of the same number, so
    // nothing is lost whatever the bytes or the locale.
    QStringList words;
    for (int i = 0; i < argc; ++i)
        words.append(QString::fromLatin1(argv[i]));
    return words;
}

std::string bytes(const QString& word) { return word.toLatin1().toStdString(); }

std::string UsageError::text() const
{
    const std::string prefix = m_command.empty() ? "ombrixutils" : "ombrixutils " + m_command;
    return "ombrixutils: " + (m_command.empty() ? "" : m_command + ": ") + printable(what()) + "\n" + m_usage +
           commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", "Try '%1 --help'"), {prefix}) + "\n";
}

CommandParser::CommandParser(const ToolSpec& tool)
    : m_command(tool.command), m_synopsis(tool.usage.bytes()), m_minArguments(tool.minArguments),
      m_maxArguments(tool.maxArguments)
{
    m_parser.setApplicationDescription(tool.description.text());
    // A word with one dash is an option of its own: "-x.itm" is one unknown
    // option, not five.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                        QString::fromStdString(
                            commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", "Shows this help.")))});
    for (const ToolOption& option : tool.options)
        m_parser.addOption({option.names, option.description.text(), option.valueName.text()});
    for (const ToolArgument& argument : tool.arguments) {
        const QString name = argument.name.text();
        m_parser.addPositionalArgument(name, argument.description.text(), argument.syntax.text());
        m_arguments.append(name);
    }
}

namespace {

std::string unknownOption(const std::string& word)
{
    return commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", "unknown option '%1'"), {word});
}

} // namespace

std::string parseErrorOf(const QCommandLineParser& parser, const QStringList& words)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        // The word as it was given, dashes and value included.
        const QString& name = unknown.first();
        for (const QString& word : words) {
            if (word == QLatin1String("--"))
                break;
            for (const QString& dashes : {QStringLiteral("-"), QStringLiteral("--")})
                if (word == dashes + name || word.startsWith(dashes + name + QLatin1Char('=')))
                    return unknownOption(bytes(word));
        }
        return unknownOption(bytes(name));
    }
    // QCommandLineParser's own sentence ("Missing value after '--per-column'.")
    // as one of ours.
    QString text = parser.errorText();
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return bytes(text);
}

bool CommandParser::parse(const QStringList& words)
{
    if (!m_parser.parse(words))
        fail(parseErrorOf(m_parser, words));
    if (m_parser.isSet(QStringLiteral("help"))) {
        printOut(help());
        return false;
    }
    const qsizetype count = m_parser.positionalArguments().size();
    if (count < m_minArguments)
        fail(commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", "%1 is missing"),
                             {m_arguments.value(count).toStdString()}));
    if (m_maxArguments >= 0 && count > m_maxArguments)
        fail(commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", "unexpected argument '%1'"),
                             {bytes(m_parser.positionalArguments().at(m_maxArguments))}));
    return true;
}

std::vector<std::string> CommandParser::arguments() const
{
    std::vector<std::string> words;
    for (const QString& word : m_parser.positionalArguments())
        words.push_back(bytes(word));
    return words;
}

std::string CommandParser::pathArgument(int index) const
{
    const std::string path = bytes(m_parser.positionalArguments().at(index));
    if (path.empty())
        fail(commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", "%1 is an empty path"),
                             {m_arguments.value(qMin<qsizetype>(index, m_arguments.size() - 1)).toStdString()}));
    return path;
}

std::string CommandParser::pathValue(const QString& name) const
{
    if (!m_parser.isSet(name))
        return {};
    const std::string path = bytes(m_parser.value(name));
    if (path.empty())
        fail(commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", "--%1 is given an empty path"), {bytes(name)}));
    return path;
}

void CommandParser::takeValue(const QString& name, std::string& text) const
{
    if (m_parser.isSet(name))
        text = bytes(m_parser.value(name));
}

void CommandParser::takeWholeNumber(const QString& name, int lowest, int highest, std::string& text) const
{
    if (!m_parser.isSet(name))
        return;
    const std::string value = bytes(m_parser.value(name));
    // Digits only, so that no sign, blank, point or exponent is read as a box
    // would read it.
    long long number = 0;
    const bool digits = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (!digits || error != std::errc() || number < lowest || number > highest)
        fail(commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", "--%1 takes a whole number from %2 to %3, not '%4'"),
                             {bytes(name), std::to_string(lowest), std::to_string(highest), value}));
    text = std::to_string(number);
}

std::string CommandParser::usage() const { return usageText(m_synopsis); }

std::string usageText(const std::string& synopsis)
{
    return commandLineText(QT_TRANSLATE_NOOP("ombrix::CommandLine", "Usage: %1"), {synopsis}) + "\n";
}

std::string CommandParser::help() const
{
    // QCommandLineParser's own first line names no command; the rest (the
    // description, the options and the arguments) is kept.
    const QString text = m_parser.helpText();
    return usage() + text.mid(text.indexOf(QLatin1Char('\n')) + 1).toStdString();
}

void CommandParser::fail(const std::string& what) const { throw UsageError(what, m_command, usage()); }

} // namespace ombrix

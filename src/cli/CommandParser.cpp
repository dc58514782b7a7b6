/*
 * Wraps QCommandLineParser for a single command, adding the argument count check and the command's
 * own usage text. Options and arguments are declared first, then parse is called, and only after
 * that do the reading methods have values to give. Errors leave through fail, which throws and
 * does not return.
 */
#include "cli/CommandParser.h"

#include "cli/ConsoleOutput.h"
#include "cli/UsageError.h"

namespace ombrix {

CommandParser::CommandParser(std::string synopsis, const QString& description) : m_synopsis(std::move(synopsis))
{
    m_parser.setApplicationDescription(description);
    m_parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help.")});
}

void CommandParser::addOption(const QCommandLineOption& option) { m_parser.addOption(option); }

void CommandParser::addArgument(const QString& name, const QString& description, const QString& syntax)
{
    m_parser.addPositionalArgument(name, description, syntax);
    // Kept in the order declared, so that parse can name a missing argument by its position.
    m_arguments.append(name);
}

bool CommandParser::parse(const QStringList& words, int minArguments, int maxArguments)
{
    if (!m_parser.parse(words))
        fail(m_parser.errorText());
    // Help is answered before the arguments are counted, so it works without the required ones.
    if (m_parser.isSet(QStringLiteral("help"))) {
        printOut(help());
        return false;
    }
    const qsizetype count = m_parser.positionalArguments().size();
    // The count is also the index of the first argument not given: with two required and one
    // present, m_arguments.value(1) names the second.
    if (count < minArguments)
        fail(QStringLiteral("%1 is missing.").arg(m_arguments.value(count)));
    // With a maximum of 1 and three arguments, at(1) reports the second, the first one too many.
    if (maxArguments >= 0 && count > maxArguments)
        fail(QStringLiteral("Unexpected argument '%1'.").arg(m_parser.positionalArguments().at(maxArguments)));
    return true;
}

void CommandParser::takeValue(const QString& name, std::string& text) const
{
    if (m_parser.isSet(name))
        text = m_parser.value(name).toStdString();
}

QCommandLineOption CommandParser::namesPerColumnOption()
{
    return {QStringLiteral("per-column"),
            QStringLiteral("Names per column of a two-column page, read as the window reads its box "
                           "(default 60)."),
            QStringLiteral("N")};
}

std::string CommandParser::usage() const { return "Usage: " + m_synopsis + "\n"; }

std::string CommandParser::help() const
{
    // QCommandLineParser's own first line names no command; the rest (the
    // description, the options and the arguments) is kept.
    const QString text = m_parser.helpText();
    return usage() + text.mid(text.indexOf(QLatin1Char('\n')) + 1).toStdString();
}

void CommandParser::fail(const QString& what) const { throw UsageError(what.toStdString(), usage()); }

} // namespace ombrix

#pragma once

#include <QCommandLineParser>
#include <QStringList>

#include <string>

namespace ombrix {

// The options and arguments of one command (ombrixutils names ...), read by
// QCommandLineParser: an option's value as --name VALUE or --name=VALUE, and
// "--" ending the options.
class CommandParser {
public:
    // synopsis: the command's usage lines without the program name's
    // "Usage: " (for instance "ombrixutils names [--straight-list] ITEMS").
    CommandParser(std::string synopsis, const QString& description);

    void addOption(const QCommandLineOption& option);
    void addArgument(const QString& name, const QString& description, const QString& syntax = {});

    // Reads the command's words (the command's name first). False when they
    // ask for the command's help, which is then printed; a usage error is
    // thrown as UsageError. minArguments..maxArguments positional arguments
    // are accepted (maxArguments -1: any number).
    bool parse(const QStringList& words, int minArguments, int maxArguments);

    bool isSet(const QString& name) const { return m_parser.isSet(name); }
    QString value(const QString& name) const { return m_parser.value(name); }
    QStringList values(const QString& name) const { return m_parser.values(name); }
    QStringList arguments() const { return m_parser.positionalArguments(); }
    // The option's value as UTF-8 into text when it is given; text keeps the
    // window's initial text otherwise.
    void takeValue(const QString& name, std::string& text) const;

    // --per-column N of Names and TwoCol.
    static QCommandLineOption namesPerColumnOption();

    std::string usage() const;
    std::string help() const;
    // A usage error of this command.
    [[noreturn]] void fail(const QString& what) const;

private:
    QCommandLineParser m_parser;
    std::string m_synopsis;
    QStringList m_arguments;
};

} // namespace ombrix

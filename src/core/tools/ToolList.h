#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

// A text of the list that a user reads, held as its English source (marked
// with QT_TRANSLATE_NOOP("ombrix::ToolList", ...) where the list writes it)
// and translated where it is shown, so that a translation installed at any
// time is the one read. %1 in it, if any, is the argument.
struct ToolText {
    const char* source = nullptr;
    QString argument = {};

    bool isEmpty() const { return !source || !*source; }
    QString text() const;
    // The text as UTF-8, for the command line.
    std::string bytes() const { return text().toStdString(); }
};

// One option of a command: its names ("o", "output"), the name of its value
// (empty: the option takes none), its description in --help, and the value
// that holds when it is not given, which is also the text the window's box
// starts with (empty: none).
struct ToolOption {
    QStringList names;
    ToolText valueName;
    ToolText description;
    QString defaultValue = {};

    // The long name, as the man page and the completion write it ("--output").
    QString longName() const { return QStringLiteral("--") + names.last(); }
};

// One positional argument of a command: its name, its description in
// --help, and how the usage writes it where that differs ("LINE...").
struct ToolArgument {
    ToolText name;
    ToolText description;
    ToolText syntax = {};
};

// A tool's help window: its object name and caption, the launcher's menu entry
// that shows it, its place and size and those of its two controls (twips), and
// its text.
struct ToolHelp {
    QString objectName;
    ToolText caption;
    QString menuName;
    ToolText menuCaption;
    int left; // -1: the window system places the window
    int top;
    int clientWidth;
    int clientHeight;
    int cancelLeft, cancelTop, cancelWidth, cancelHeight;
    int shapeLeft, shapeTop, shapeWidth, shapeHeight;
    // The text as one, its lines apart by line breaks, so that a translation
    // is of the whole text.
    ToolText text;

    // The text's lines as the window draws them.
    QStringList lines() const { return text.text().split(QLatin1Char('\n')); }
};

// The launcher's option button that opens a tool's window (twips).
struct ToolOptionButton {
    QString objectName;
    ToolText caption;
    int left, top, width, height;
};

// Everything that describes one tool to the program's front ends: the command
// line reads its command, usage, options and arguments; the launcher its
// option button, its window's name and its help.
struct ToolSpec {
    // The command's name ("names"), and the tool window's object name.
    std::string command;
    QString windowName;
    // The command's usage lines without "Usage: ", apart by a line break and
    // the indent of "Usage: ".
    ToolText usage;
    // The line of the program's --help that names the command.
    ToolText summary;
    // The command's --help text between the usage and the options.
    ToolText description;
    std::vector<ToolOption> options;
    std::vector<ToolArgument> arguments;
    // How many positional arguments the command takes (-1: any number).
    int minArguments;
    int maxArguments;
    ToolOptionButton optionButton;
    ToolHelp help;
    // Whether the Help menu puts a separator before the tool's entry.
    bool menuSeparatorBefore = false;

    // The option of that long name; it must be one of the tool's.
    const ToolOption& option(QStringView longName) const;
};

// The five tools, in the order of the launcher's option buttons and of its
// Help menu.
const std::vector<ToolSpec>& toolList();
// The same tools in the order the command line lists its commands.
std::vector<const ToolSpec*> commandOrder();
// The tool of that command, or null.
const ToolSpec* findTool(std::string_view command);
// The tool of that command; it must be one of the list's.
const ToolSpec& tool(std::string_view command);

} // namespace ombrix

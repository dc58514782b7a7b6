#include "core/tools/ToolList.h"

#include "core/names/NamesRun.h"
#include "core/twocol/TwoColRun.h"

#include <algorithm>
#include <cstdlib>

namespace ombrix {

namespace {

// The options several commands share; a default is the run's own.
ToolOption perColumnOption(const std::string& byDefault)
{
    const QString names = QString::fromStdString(byDefault);
    return {{QStringLiteral("per-column")},
            QStringLiteral("N"),
            QStringLiteral("Names per column of a two-column page, a whole number from 1 to 100 (default %1).")
                .arg(names),
            names};
}

ToolOption outputOption(const QString& what)
{
    return {{QStringLiteral("o"), QStringLiteral("output")},
            QStringLiteral("FILE"),
            QStringLiteral("Writes %1 to FILE in place of the usual name; - writes it to standard output "
                           "(the closing message then goes to standard error).")
                .arg(what)};
}

ToolOption quietOption()
{
    return {{QStringLiteral("quiet")}, {}, QStringLiteral("Leaves out the message that closes a successful run.")};
}

ToolOption strictOption()
{
    return {{QStringLiteral("strict")},
            {},
            QStringLiteral("Ends with exit status 3 where a run that succeeds has given a warning.")};
}

ToolSpec namesTool()
{
    return {
        "names",
        QStringLiteral("frmNames"),
        "ombrixutils names [--straight-list] [--per-column N] [-o FILE] [--quiet] ITEMS",
        "the numbered list of the taxon names of an Items file (Names.txt)",
        QStringLiteral("Writes Names.txt beside ITEMS: the numbered taxon names of the Items\n"
                       "file, as two-column pages unless --straight-list is given."),
        {
            {{QStringLiteral("straight-list")}, {}, QStringLiteral("A straight list, one name a line.")},
            perColumnOption(NamesSettings{}.namesPerColumn),
            outputOption(QStringLiteral("the list")),
            quietOption(),
        },
        {{QStringLiteral("ITEMS"), QStringLiteral("The Items file.")}},
        1,
        1,
        {QStringLiteral("optNames"), QStringLiteral("Names"), 360, 360, 1095, 195},
        {QStringLiteral("frmNamesHelp"), QStringLiteral("Names help"), QStringLiteral("mnuNames"),
         QStringLiteral("&Names"), -1, -1, 4680, 2280, 1680, 1680, 1455, 375, 0, 1440, 4695, 855,
         {
             QStringLiteral(""),
             QStringLiteral("    Produces a numbered list of taxon names from an Items file,"),
             QStringLiteral(" which must be in Checked format (i.e., with # in the first"),
             QStringLiteral(" column)."),
             QStringLiteral("    Two-column format truncates long names at 32 characters."),
         }},
    };
}

ToolSpec pickTool()
{
    return {
        "pick",
        QStringLiteral("frmPick"),
        "ombrixutils pick [--verbose] [-o FILE] [--quiet] [--strict] ITEMS LINE...\n"
        "       ombrixutils pick [--verbose] [-o FILE] [--quiet] [--strict] --numbers-file FILE ITEMS",
        "the items of an Items file chosen by number (Pikitems)",
        QStringLiteral("Writes Pikitems beside ITEMS: the items chosen by number, in the order\n"
                       "asked. Each LINE is taken as a line typed in keyboard mode and Entered,\n"
                       "then the selection is Finished; or the numbers come from FILE, as in\n"
                       "file mode. Give -- before a LINE that begins with a minus sign."),
        {
            {{QStringLiteral("numbers-file")},
             QStringLiteral("FILE"),
             QStringLiteral("The file of item numbers (file mode), read once from its start: a file, "
                            "a pipe, or - for standard input.")},
            {{QStringLiteral("verbose")}, {}, QStringLiteral("Prints each row of the list of items selected.")},
            outputOption(QStringLiteral("the items taken")),
            quietOption(),
            strictOption(),
        },
        {{QStringLiteral("ITEMS"), QStringLiteral("The Items file.")},
         {QStringLiteral("LINE"), QStringLiteral("A line of item numbers and ranges (1 3 5-9)."),
          QStringLiteral("LINE...")}},
        1,
        -1,
        {QStringLiteral("optPick"), QStringLiteral("Pick"), 360, 720, 1095, 255},
        {QStringLiteral("frmPickHelp"), QStringLiteral("Pick help"), QStringLiteral("mnuPick"),
         QStringLiteral("&Pick"), -1, -1, 4680, 3795, 1560, 3240, 1335, 375, 0, 3000, 4695, 855,
         {
             QStringLiteral(" "),
             QStringLiteral("     Extracts a subset from an Items file, which must be in"),
             QStringLiteral(" Checked format (i.e., with # in the first column)."),
             QStringLiteral(" "),
             QStringLiteral("     Items are selected by number, preferably in numerical"),
             QStringLiteral(" order. The numbers should be separated by a space, unless"),
             QStringLiteral(" representing a range (n-m) when they are joined by a hyphen."),
             QStringLiteral("     Press Enter after each line; Finish when selection"),
             QStringLiteral(" complete."),
             QStringLiteral(" "),
             QStringLiteral("     Long lists are easier to set up on an editable external"),
             QStringLiteral(" file, which must be a Text file (Word *.doc filea are"),
             QStringLiteral(" unreadable).  It may have a text heading, but not on the"),
             QStringLiteral(" same line as numbers; only lines beginning with a number"),
             QStringLiteral(" are read."),
         }},
    };
}

ToolSpec mixTool()
{
    return {
        "mix",
        QStringLiteral("frmMix"),
        "ombrixutils mix [--verbose] [--output FILE] [--remainder FILE] [--quiet] [--strict] DONOR RECIPIENT",
        "a donor Items file merged into a recipient in name order",
        QStringLiteral("Merges the items of DONOR into RECIPIENT, both in name order: the merged\n"
                       "file is named after RECIPIENT, the donor remainder file after DONOR, both\n"
                       "with the extension new. Neither input is changed."),
        {
            {{QStringLiteral("verbose")}, {}, QStringLiteral("Prints each name replaced by a donor item.")},
            {{QStringLiteral("output")},
             QStringLiteral("FILE"),
             QStringLiteral("Writes the merged file to FILE in place of the name made from RECIPIENT; "
                            "- writes it to standard output (the closing message then goes to standard "
                            "error).")},
            {{QStringLiteral("remainder")},
             QStringLiteral("FILE"),
             QStringLiteral("Writes the donor remainder file to FILE in place of the name made from "
                            "DONOR; - writes it to standard output.")},
            quietOption(),
            strictOption(),
        },
        {{QStringLiteral("DONOR"), QStringLiteral("The donor Items file.")},
         {QStringLiteral("RECIPIENT"), QStringLiteral("The recipient Items file.")}},
        2,
        2,
        {QStringLiteral("optMix"), QStringLiteral("Mix"), 360, 1200, 975, 255},
        {QStringLiteral("frmMixHelp"), QStringLiteral("MixHelp"), QStringLiteral("mnuMix"), QStringLiteral("&Mix"),
         -1, -1, 4275, 3090, 1440, 2520, 1455, 375, 0, 2280, 4335, 855,
         {
             QStringLiteral(" "),
             QStringLiteral("     Merges two Items files, which must be in Checked format"),
             QStringLiteral(" (i.e., with # in the first column).  They must also be in"),
             QStringLiteral(" alphabetical order;  the program warns if they are not."),
             QStringLiteral(" "),
             QStringLiteral("     Items with identical names are overwritten by the"),
             QStringLiteral(" donor file."),
             QStringLiteral(" "),
             QStringLiteral("     Items can be left on the donor file by moving them to"),
             QStringLiteral(" the top and changing the # to a letter.  The program then"),
             QStringLiteral(" retains them as part of the heading."),
         }},
    };
}

ToolSpec moveNewTool()
{
    return {
        "movenew",
        QStringLiteral("frmMoveNew"),
        "ombrixutils movenew [--verbose] [--strict] [--choose NAME=ANSWER]... FOLDER",
        "the .new files of a folder installed",
        QStringLiteral("Installs every .new file of FOLDER: FILE.OLD is deleted, FILE becomes\n"
                       "FILE.old and FILE.NEW becomes FILE. Where FILE is missing, the answer comes\n"
                       "from --choose, else from the terminal; without either the .new file stays\n"
                       "as it is."),
        {
            {{QStringLiteral("choose")},
             QStringLiteral("NAME=ANSWER"),
             QStringLiteral("Answers the question for the .new file NAME (as listed or as messages show "
                            "it, without regard to case): ANSWER is one of the entries offered (FILE to "
                            "install it as FILE, NAME to leave it, or another file of the folder as its "
                            "target). May be given for several files.")},
            {{QStringLiteral("verbose")},
             {},
             QStringLiteral("Prints the window's three lists, a line per .new file, apart by tabs.")},
            strictOption(),
        },
        {{QStringLiteral("FOLDER"), QStringLiteral("The folder.")}},
        1,
        1,
        {QStringLiteral("optMovenew"), QStringLiteral("Movenew"), 1920, 360, 1335, 255},
        {QStringLiteral("frmMoveNewHelp"), QStringLiteral("MoveNew help"), QStringLiteral("mnuMovenew"),
         QStringLiteral("Move&new"), -1, -1, 4155, 3465, 1560, 2880, 1335, 375, 0, 2640, 4215, 855,
         {
             QStringLiteral("    Instals all files with a .NEW extension by making the"),
             QStringLiteral(" following moves:"),
             QStringLiteral(""),
             QStringLiteral(" FILE.OLD deleted"),
             QStringLiteral(" FILE renamed FILE.OLD"),
             QStringLiteral(" FILE.NEW renamed FILE"),
             QStringLiteral(""),
             QStringLiteral("    If FILE does not exist there may be an ambiguity.  You"),
             QStringLiteral(" can then opt to leave FILE.NEW unchanged, or indicate"),
             QStringLiteral(" which file is the intended target."),
             QStringLiteral(""),
             QStringLiteral("    It also works with read-only files, preserving their"),
             QStringLiteral(" status."),
         }},
    };
}

ToolSpec twoColTool()
{
    const QString heading = QString::fromStdString(TwoColSettings{}.heading);
    return {
        "twocol",
        QStringLiteral("frmTwoCol"),
        "ombrixutils twocol [--heading TEXT] [--per-column N] [-o FILE] [--quiet] REPORT",
        "two-column pages of an exported report list (TwoCol.txt)",
        QStringLiteral("Writes TwoCol.txt beside REPORT: the name lines of a report list\n"
                       "exported as text, as two-column pages under a heading."),
        {
            {{QStringLiteral("heading")},
             QStringLiteral("TEXT"),
             QStringLiteral("The heading line's text, blanks included (default \"%1\"); "
                            "bytes that are not UTF-8 are read as Windows-1252.")
                 .arg(heading),
             heading},
            perColumnOption(TwoColSettings{}.namesPerColumn),
            outputOption(QStringLiteral("the pages")),
            quietOption(),
        },
        {{QStringLiteral("REPORT"), QStringLiteral("The exported report list.")}},
        1,
        1,
        {QStringLiteral("optTwoCol"), QStringLiteral("TwoCol"), 1920, 720, 1215, 255},
        {QStringLiteral("frmTwoColHelp"), QStringLiteral("TwoCol help"), QStringLiteral("mnuTwoCol"),
         QStringLiteral("&TwoCol"), 1905, 3075, 4680, 2595, 1680, 2040, 1215, 375, 0, 1800, 4695, 855,
         {
             QStringLiteral(""),
             QStringLiteral("    Reformats a Report exported as text from the Access"),
             QStringLiteral(" List option into two columns.  Names are truncated at"),
             QStringLiteral(" 38 characters."),
             QStringLiteral(""),
             QStringLiteral("    Access Reports sometimes have corrupt line terminators."),
             QStringLiteral(" If so the program stops with a message indicating the last"),
             QStringLiteral(" good line.  Delete the last character of the next line (or"),
             QStringLiteral(" whole line if empty) of the source file and try again."),
         }},
        true,
    };
}

} // namespace

const ToolOption& ToolSpec::option(QStringView longName) const
{
    for (const ToolOption& entry : options)
        if (entry.names.last() == longName)
            return entry;
    std::abort();
}

const std::vector<ToolSpec>& toolList()
{
    static const std::vector<ToolSpec> tools = {namesTool(), pickTool(), mixTool(), moveNewTool(), twoColTool()};
    return tools;
}

std::vector<const ToolSpec*> commandOrder()
{
    std::vector<const ToolSpec*> tools;
    for (const char* command : {"names", "twocol", "pick", "mix", "movenew"})
        tools.push_back(&tool(command));
    return tools;
}

const ToolSpec* findTool(std::string_view command)
{
    const auto& tools = toolList();
    const auto found =
        std::find_if(tools.begin(), tools.end(), [command](const ToolSpec& entry) { return entry.command == command; });
    return found == tools.end() ? nullptr : &*found;
}

const ToolSpec& tool(std::string_view command)
{
    const ToolSpec* found = findTool(command);
    if (!found)
        std::abort();
    return *found;
}

} // namespace ombrix

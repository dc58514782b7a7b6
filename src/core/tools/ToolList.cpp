/*
 * Describes the program's tools as data and hands that one list to the command line and the
 * launcher. A builder function per tool fills a ToolSpec, with small helpers for options that
 * several tools share and defaults taken from the runs' own settings types. The list is built at
 * its first use and then kept unchanged, and the lookups by command return pointers and references
 * into it instead of copies. Texts are stored as marked English sources and translated only when
 * ToolText::text() is called, so building the list early does not fix its language.
 */
#include "core/tools/ToolList.h"

#include "core/names/NamesRun.h"
#include "core/twocol/TwoColRun.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

namespace ombrix {

namespace {

// The options several commands share; a default is the run's own.
ToolOption perColumnOption(const std::string& byDefault)
{
    // The setting is already text, so it is converted from UTF-8 as it stands, without being
    // parsed as a number.
    const QString names = QString::fromStdString(byDefault);
    // One value fills both %1 of the description and defaultValue, so the help and the window's
    // box cannot disagree: with byDefault "40" the description ends in "(default 40)." and the box
    // starts with 40. The range 1 to 100 is only wording here; byDefault is not checked against
    // it.
    return {{QStringLiteral("per-column")},
            {QT_TRANSLATE_NOOP("ombrix::ToolList", "N")},
            {QT_TRANSLATE_NOOP("ombrix::ToolList",
                               "Names per column of a two-column page, a whole number from 1 to 100 (default %1)."),
             names},
            names};
}

// -o, --output FILE; what it writes is told by the whole description.
ToolOption outputOption(const char* description)
{
    // The order of the names matters: ToolOption::longName() and ToolSpec::option() both take the
    // last one, so "output" has to follow "o". The description is kept as a bare pointer, not
    // copied, so a caller must pass text that lives as long as the list, such as the string
    // literal that QT_TRANSLATE_NOOP yields.
    return {{QStringLiteral("o"), QStringLiteral("output")}, {QT_TRANSLATE_NOOP("ombrix::ToolList", "FILE")},
            {description}};
}

// Shared by names, pick, mix and twocol. The movenew tool has no such option, so looking it up
// there with ToolSpec::option() would abort.
ToolOption quietOption()
{
    // The empty braces stand for valueName: its source stays null, isEmpty() is true, and that
    // marks an option that takes no value. The default value is left out and stays null as well.
    return {{QStringLiteral("quiet")},
            {},
            {QT_TRANSLATE_NOOP("ombrix::ToolList", "Leaves out the message that closes a successful run.")}};
}

// Shared by pick, mix and movenew; names and twocol do not offer it. The exit status is only told
// here, so a change of the number in the program needs the same change in this text and its
// translations.
ToolOption strictOption()
{
    return {{QStringLiteral("strict")},
            {},
            {QT_TRANSLATE_NOOP("ombrix::ToolList",
                               "Ends with exit status 3 where a run that succeeds has given a warning.")}};
}

// The builders fill ToolSpec by position, not by member name, so the values must follow the order
// of declaration in the header. The two numbers after the arguments are minArguments and
// maxArguments, and the long rows are runs of plain ints: swapping two of them still compiles and
// only shows as a misplaced control. A member added to the middle of a struct needs its value in
// all five builders.
ToolSpec namesTool()
{
    // Sizes are in twips, 1440 to the inch, which makes 15 to a pixel at 96 dpi: the help window's
    // 4680 by 2280 is 312 by 152 pixels. In each of the five help windows the shape starts 240
    // twips above the cancel button, here 1440 against 1680, so the two have to be moved together.
    // The final menuSeparatorBefore is left out and keeps its default, false.
    return {
        "names",
        QStringLiteral("frmNames"),
        {QT_TRANSLATE_NOOP("ombrix::ToolList",
                           "ombrixutils names [--straight-list] [--per-column N] [-o FILE] [--quiet] ITEMS")},
        {QT_TRANSLATE_NOOP("ombrix::ToolList", "the numbered list of the taxon names of an Items file (Names.txt)")},
        {QT_TRANSLATE_NOOP("ombrix::ToolList",
                           "Writes Names.txt beside ITEMS: the numbered taxon names of the Items\n"
                           "file, as two-column pages unless --straight-list is given.")},
        {
            {{QStringLiteral("straight-list")},
             {},
             {QT_TRANSLATE_NOOP("ombrix::ToolList", "A straight list, one name a line.")}},
            perColumnOption(NamesSettings{}.namesPerColumn),
            outputOption(QT_TRANSLATE_NOOP("ombrix::ToolList",
                                           "Writes the list to FILE in place of the usual name; - writes it to "
                                           "standard output (the closing message then goes to standard error).")),
            quietOption(),
        },
        {{{QT_TRANSLATE_NOOP("ombrix::ToolList", "ITEMS")}, {QT_TRANSLATE_NOOP("ombrix::ToolList", "The Items file.")}}},
        1,
        1,
        {QStringLiteral("optNames"), {QT_TRANSLATE_NOOP("ombrix::ToolList", "Names")}, 360, 360, 1095, 195},
        {QStringLiteral("frmNamesHelp"),
         {QT_TRANSLATE_NOOP("ombrix::ToolList", "Names help")},
         QStringLiteral("mnuNames"),
         {QT_TRANSLATE_NOOP("ombrix::ToolList", "&Names")},
         -1, -1, 4680, 2280, 1680, 1680, 1455, 375, 0, 1440, 4695, 855,
         {QT_TRANSLATE_NOOP("ombrix::ToolList",
                            "\n"
                            "    Produces a numbered list of taxon names from an Items file,\n"
                            " which must be in Checked format (i.e., with # in the first\n"
                            " column).\n"
                            "    Two-column format truncates long names at 32 characters.")}},
    };
}

// The one tool with two usage forms and an open number of arguments. The second usage line is
// indented by seven blanks, the length of "Usage: ", so that it lines up with the first once that
// word is put before it.
ToolSpec pickTool()
{
    // The argument counts are 1 and -1: ITEMS is required and nothing limits the LINEs after it.
    // The lower bound has to stay at 1, since with --numbers-file ITEMS stands alone; the count by
    // itself therefore cannot tell whether a LINE is missing in the other form. LINE also fills
    // the third member, syntax, because the usage writes it with dots while its name has none.
    return {
        "pick",
        QStringLiteral("frmPick"),
        {QT_TRANSLATE_NOOP("ombrix::ToolList",
                           "ombrixutils pick [--verbose] [-o FILE] [--quiet] [--strict] ITEMS LINE...\n"
                           "       ombrixutils pick [--verbose] [-o FILE] [--quiet] [--strict] --numbers-file FILE "
                           "ITEMS")},
        {QT_TRANSLATE_NOOP("ombrix::ToolList", "the items of an Items file chosen by number (Pikitems)")},
        {QT_TRANSLATE_NOOP("ombrix::ToolList",
                           "Writes Pikitems beside ITEMS: the items chosen by number, in the order\n"
                           "asked. Each LINE is taken as a line typed in keyboard mode and Entered,\n"
                           "then the selection is Finished; or the numbers come from FILE, as in\n"
                           "file mode. Give -- before a LINE that begins with a minus sign.")},
        {
            {{QStringLiteral("numbers-file")},
             {QT_TRANSLATE_NOOP("ombrix::ToolList", "FILE")},
             {QT_TRANSLATE_NOOP("ombrix::ToolList", "The file of item numbers (file mode), read once from its start: "
                                                    "a file, a pipe, or - for standard input.")}},
            {{QStringLiteral("verbose")},
             {},
             {QT_TRANSLATE_NOOP("ombrix::ToolList", "Prints each row of the list of items selected.")}},
            outputOption(QT_TRANSLATE_NOOP("ombrix::ToolList",
                                           "Writes the items taken to FILE in place of the usual name; - writes it "
                                           "to standard output (the closing message then goes to standard error).")),
            quietOption(),
            strictOption(),
        },
        {{{QT_TRANSLATE_NOOP("ombrix::ToolList", "ITEMS")}, {QT_TRANSLATE_NOOP("ombrix::ToolList", "The Items file.")}},
         {{QT_TRANSLATE_NOOP("ombrix::ToolList", "LINE")},
          {QT_TRANSLATE_NOOP("ombrix::ToolList", "A line of item numbers and ranges (1 3 5-9).")},
          {QT_TRANSLATE_NOOP("ombrix::ToolList", "LINE...")}}},
        1,
        -1,
        {QStringLiteral("optPick"), {QT_TRANSLATE_NOOP("ombrix::ToolList", "Pick")}, 360, 720, 1095, 255},
        {QStringLiteral("frmPickHelp"),
         {QT_TRANSLATE_NOOP("ombrix::ToolList", "Pick help")},
         QStringLiteral("mnuPick"),
         {QT_TRANSLATE_NOOP("ombrix::ToolList", "&Pick")},
         -1, -1, 4680, 3795, 1560, 3240, 1335, 375, 0, 3000, 4695, 855,
         {QT_TRANSLATE_NOOP("ombrix::ToolList",
                            " \n"
                            "     Extracts a subset from an Items file, which must be in\n"
                            " Checked format (i.e., with # in the first column).\n"
                            " \n"
                            "     Items are selected by number, preferably in numerical\n"
                            " order. The numbers should be separated by a space, unless\n"
                            " representing a range (n-m) when they are joined by a hyphen.\n"
                            "     Press Enter after each line; Finish when selection\n"
                            " complete.\n"
                            " \n"
                            "     Long lists are easier to set up on an editable external\n"
                            " file, which must be a Text file (Word *.doc filea are\n"
                            " unreadable).  It may have a text heading, but not on the\n"
                            " same line as numbers; only lines beginning with a number\n"
                            " are read.")}},
    };
}

// Both arguments are required, and their order carries the meaning: the donor comes first, the
// recipient second.
ToolSpec mixTool()
{
    // The output option is written out instead of coming from outputOption(), because that helper
    // would add the short name -o, while this command has the long name only, as its usage line
    // shows.
    return {
        "mix",
        QStringLiteral("frmMix"),
        {QT_TRANSLATE_NOOP("ombrix::ToolList", "ombrixutils mix [--verbose] [--output FILE] [--remainder FILE] "
                                               "[--quiet] [--strict] DONOR RECIPIENT")},
        {QT_TRANSLATE_NOOP("ombrix::ToolList", "a donor Items file merged into a recipient in name order")},
        {QT_TRANSLATE_NOOP("ombrix::ToolList",
                           "Merges the items of DONOR into RECIPIENT, both in name order: the merged\n"
                           "file is named after RECIPIENT, the donor remainder file after DONOR, both\n"
                           "with the extension new. Neither input is changed.")},
        {
            {{QStringLiteral("verbose")},
             {},
             {QT_TRANSLATE_NOOP("ombrix::ToolList", "Prints each name replaced by a donor item.")}},
            {{QStringLiteral("output")},
             {QT_TRANSLATE_NOOP("ombrix::ToolList", "FILE")},
             {QT_TRANSLATE_NOOP("ombrix::ToolList",
                                "Writes the merged file to FILE in place of the name made from RECIPIENT; - writes "
                                "it to standard output (the closing message then goes to standard error).")}},
            {{QStringLiteral("remainder")},
             {QT_TRANSLATE_NOOP("ombrix::ToolList", "FILE")},
             {QT_TRANSLATE_NOOP("ombrix::ToolList", "Writes the donor remainder file to FILE in place of the name "
                                                    "made from DONOR; - writes it to standard output.")}},
            quietOption(),
            strictOption(),
        },
        {{{QT_TRANSLATE_NOOP("ombrix::ToolList", "DONOR")},
          {QT_TRANSLATE_NOOP("ombrix::ToolList", "The donor Items file.")}},
         {{QT_TRANSLATE_NOOP("ombrix::ToolList", "RECIPIENT")},
          {QT_TRANSLATE_NOOP("ombrix::ToolList", "The recipient Items file.")}}},
        2,
        2,
        {QStringLiteral("optMix"), {QT_TRANSLATE_NOOP("ombrix::ToolList", "Mix")}, 360, 1200, 975, 255},
        {QStringLiteral("frmMixHelp"),
         {QT_TRANSLATE_NOOP("ombrix::ToolList", "MixHelp")},
         QStringLiteral("mnuMix"),
         {QT_TRANSLATE_NOOP("ombrix::ToolList", "&Mix")},
         -1, -1, 4275, 3090, 1440, 2520, 1455, 375, 0, 2280, 4335, 855,
         {QT_TRANSLATE_NOOP("ombrix::ToolList",
                            " \n"
                            "     Merges two Items files, which must be in Checked format\n"
                            " (i.e., with # in the first column).  They must also be in\n"
                            " alphabetical order;  the program warns if they are not.\n"
                            " \n"
                            "     Items with identical names are overwritten by the\n"
                            " donor file.\n"
                            " \n"
                            "     Items can be left on the donor file by moving them to\n"
                            " the top and changing the # to a letter.  The program then\n"
                            " retains them as part of the heading.")}},
    };
}

// Works on a folder and not on an Items file, so it has neither an output option nor --quiet.
ToolSpec moveNewTool()
{
    // ToolOption has no member that says an option may be repeated; for --choose this is told only
    // by the dots in the usage line and the last sentence of the description. The object names
    // differ in capitals, frmMoveNew but optMovenew and mnuMovenew. Qt compares object names with
    // regard to case, so they must be used exactly as spelled here.
    return {
        "movenew",
        QStringLiteral("frmMoveNew"),
        {QT_TRANSLATE_NOOP("ombrix::ToolList",
                           "ombrixutils movenew [--verbose] [--strict] [--choose NAME=ANSWER]... FOLDER")},
        {QT_TRANSLATE_NOOP("ombrix::ToolList", "the .new files of a folder installed")},
        {QT_TRANSLATE_NOOP("ombrix::ToolList",
                           "Installs every .new file of FOLDER: FILE.OLD is deleted, FILE becomes\n"
                           "FILE.old and FILE.NEW becomes FILE. Where FILE is missing, the answer comes\n"
                           "from --choose, else from the terminal; without either the .new file stays\n"
                           "as it is.")},
        {
            {{QStringLiteral("choose")},
             {QT_TRANSLATE_NOOP("ombrix::ToolList", "NAME=ANSWER")},
             {QT_TRANSLATE_NOOP("ombrix::ToolList",
                                "Answers the question for the .new file NAME (as listed or as messages show it, "
                                "without regard to case): ANSWER is one of the entries offered (FILE to install it "
                                "as FILE, NAME to leave it, or another file of the folder as its target). May be "
                                "given for several files.")}},
            {{QStringLiteral("verbose")},
             {},
             {QT_TRANSLATE_NOOP("ombrix::ToolList",
                                "Prints the window's three lists, a line per .new file, apart by tabs.")}},
            strictOption(),
        },
        {{{QT_TRANSLATE_NOOP("ombrix::ToolList", "FOLDER")}, {QT_TRANSLATE_NOOP("ombrix::ToolList", "The folder.")}}},
        1,
        1,
        {QStringLiteral("optMovenew"), {QT_TRANSLATE_NOOP("ombrix::ToolList", "Movenew")}, 1920, 360, 1335, 255},
        {QStringLiteral("frmMoveNewHelp"),
         {QT_TRANSLATE_NOOP("ombrix::ToolList", "MoveNew help")},
         QStringLiteral("mnuMovenew"),
         {QT_TRANSLATE_NOOP("ombrix::ToolList", "Move&new")},
         -1, -1, 4155, 3465, 1560, 2880, 1335, 375, 0, 2640, 4215, 855,
         {QT_TRANSLATE_NOOP("ombrix::ToolList",
                            "    Instals all files with a .NEW extension by making the\n"
                            " following moves:\n"
                            "\n"
                            " FILE.OLD deleted\n"
                            " FILE renamed FILE.OLD\n"
                            " FILE.NEW renamed FILE\n"
                            "\n"
                            "    If FILE does not exist there may be an ambiguity.  You\n"
                            " can then opt to leave FILE.NEW unchanged, or indicate\n"
                            " which file is the intended target.\n"
                            "\n"
                            "    It also works with read-only files, preserving their\n"
                            " status.")}},
    };
}

// The only tool that sets the last member, menuSeparatorBefore, to true, and the only one whose
// help window has a fixed place, 1905 by 3075 twips, where the others give -1 and leave the place
// to the window system.
ToolSpec twoColTool()
{
    // Taken from default-constructed settings, so that a changed default heading reaches the help
    // text, through %1, and the starting text of the window's box without an edit here.
    const QString heading = QString::fromStdString(TwoColSettings{}.heading);
    return {
        "twocol",
        QStringLiteral("frmTwoCol"),
        {QT_TRANSLATE_NOOP("ombrix::ToolList",
                           "ombrixutils twocol [--heading TEXT] [--per-column N] [-o FILE] [--quiet] REPORT")},
        {QT_TRANSLATE_NOOP("ombrix::ToolList", "two-column pages of an exported report list (TwoCol.txt)")},
        {QT_TRANSLATE_NOOP("ombrix::ToolList",
                           "Writes TwoCol.txt beside REPORT: the name lines of a report list\n"
                           "exported as text, as two-column pages under a heading.")},
        {
            {{QStringLiteral("heading")},
             {QT_TRANSLATE_NOOP("ombrix::ToolList", "TEXT")},
             {QT_TRANSLATE_NOOP("ombrix::ToolList", "The heading line's text, blanks included (default \"%1\"); "
                                                    "bytes that are not UTF-8 are read as Windows-1252."),
              heading},
             heading},
            perColumnOption(TwoColSettings{}.namesPerColumn),
            outputOption(QT_TRANSLATE_NOOP("ombrix::ToolList",
                                           "Writes the pages to FILE in place of the usual name; - writes it to "
                                           "standard output (the closing message then goes to standard error).")),
            quietOption(),
        },
        {{{QT_TRANSLATE_NOOP("ombrix::ToolList", "REPORT")},
          {QT_TRANSLATE_NOOP("ombrix::ToolList", "The exported report list.")}}},
        1,
        1,
        {QStringLiteral("optTwoCol"), {QT_TRANSLATE_NOOP("ombrix::ToolList", "TwoCol")}, 1920, 720, 1215, 255},
        {QStringLiteral("frmTwoColHelp"),
         {QT_TRANSLATE_NOOP("ombrix::ToolList", "TwoCol help")},
         QStringLiteral("mnuTwoCol"),
         {QT_TRANSLATE_NOOP("ombrix::ToolList", "&TwoCol")},
         1905, 3075, 4680, 2595, 1680, 2040, 1215, 375, 0, 1800, 4695, 855,
         {QT_TRANSLATE_NOOP("ombrix::ToolList",
                            "\n"
                            "    Reformats a Report exported as text from the Access\n"
                            " List option into two columns.  Names are truncated at\n"
                            " 38 characters.\n"
                            "\n"
                            "    Access Reports sometimes have corrupt line terminators.\n"
                            " If so the program stops with a message indicating the last\n"
                            " good line.  Delete the last character of the next line (or\n"
                            " whole line if empty) of the source file and try again.")}},
        true,
    };
}

} // namespace

// Translates anew at every call and keeps nothing, so a caller that holds on to the result has to
// ask again after a change of language.
QString ToolText::text() const
{
    // A null or zero-length source gives a null QString without a lookup. Options without a value
    // depend on this, since their valueName has no source.
    if (isEmpty())
        return {};
    // The context must be the same string as in the QT_TRANSLATE_NOOP marks, or no translation is
    // found and the English source comes back. The argument is put in after translation, so
    // translators see %1 and may move it. The test is isNull(), not isEmpty(): an empty but
    // non-null argument still replaces %1, while a text without an argument skips arg() and keeps
    // its percent signs.
    const QString words = QCoreApplication::translate("ombrix::ToolList", source);
    return argument.isNull() ? words : words.arg(argument);
}

// The reference points into this spec's own options, so it is valid only as long as the spec is;
// for the specs of toolList() that is the life of the program.
const ToolOption& ToolSpec::option(QStringView longName) const
{
    // Only the last name is compared, without the dashes: "output" finds the option named o and
    // output, but "o" and "--output" do not.
    for (const ToolOption& entry : options)
        if (entry.names.last() == longName)
            return entry;
    // A reference cannot say "not found", so an unknown name ends the program. Names that a user
    // typed must not be passed in unchecked.
    std::abort();
}

const std::vector<ToolSpec>& toolList()
{
    // Built once, at the first call, which C++ makes thread-safe for a local static. As the vector
    // is const and never grows, the addresses of its elements stay fixed, and the pointers and
    // references given out below rely on that.
    static const std::vector<ToolSpec> tools = {namesTool(), pickTool(), mixTool(), moveNewTool(), twoColTool()};
    return tools;
}

// The vector is new at each call, but the specs it points to belong to toolList() and must not be
// deleted.
std::vector<const ToolSpec*> commandOrder()
{
    // The order is written out by command name. A tool added to toolList() stays missing here
    // until its name is added too, and a name that matches no tool aborts at the first call,
    // through tool().
    std::vector<const ToolSpec*> tools;
    for (const char* command : {"names", "twocol", "pick", "mix", "movenew"})
        tools.push_back(&tool(command));
    return tools;
}

// The match is exact and regards case: "pick" is found, "Pick" gives null. This is the lookup for
// words that may not be commands.
const ToolSpec* findTool(std::string_view command)
{
    // Has to be a reference: with a copy, the pointer returned below would point into a local
    // vector that is gone after the return.
    const auto& tools = toolList();
    const auto found =
        std::find_if(tools.begin(), tools.end(), [command](const ToolSpec& entry) { return entry.command == command; });
    // The end iterator must not be dereferenced, so it is tested before &* turns the iterator into
    // a plain pointer.
    return found == tools.end() ? nullptr : &*found;
}

// For command names fixed in the code, where a miss is a programming error; it aborts instead of
// returning null, so callers need no check.
const ToolSpec& tool(std::string_view command)
{
    const ToolSpec* found = findTool(command);
    if (!found)
        std::abort();
    return *found;
}

} // namespace ombrix

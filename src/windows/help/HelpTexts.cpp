#include "windows/help/HelpTexts.h"

namespace ombrix {

const std::vector<HelpDefinition>& helpDefinitions()
{
    static const std::vector<HelpDefinition> definitions = {
        {QStringLiteral("frmNamesHelp"), QStringLiteral("Names help"), QStringLiteral("mnuNames"),
         QStringLiteral("&Names"), -1, -1, 4680, 2280, 1680, 1680, 1455, 375, 0, 1440, 4695, 855,
         {
             QStringLiteral(""),
             QStringLiteral("    Produces a numbered list of taxon names from an Items file,"),
             QStringLiteral(" which must be in Checked format (i.e., with # in the first"),
             QStringLiteral(" column)."),
             QStringLiteral("    Two-column format truncates long names at 32 characters."),
         }},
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
        {QStringLiteral("frmMixHelp"), QStringLiteral("MixHelp"), QStringLiteral("mnuMix"),
         QStringLiteral("&Mix"), -1, -1, 4275, 3090, 1440, 2520, 1455, 375, 0, 2280, 4335, 855,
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
    };
    return definitions;
}

} // namespace ombrix

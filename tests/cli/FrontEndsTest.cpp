/*
 * Holds the tables of cases that are run through both a tool's window and its command line and
 * must give the same result. For each tool a builder turns one set of parameters into a
 * FrontEndCase: one function drives the window, one builds the command's words, and for some tools
 * one reads the window's lists. Window settings and command options are passed separately, so each
 * row states which option stands for which setting. failingWith adds the line that only the
 * command prints, and expectSameThroughBothFrontEnds does the runs and the comparison.
 */
#include "FrontEnds.h"
#include "support/DialogAnswerer.h"
#include "support/InstallCases.h"
#include "support/NamesFixtures.h"
#include "windows/movenew/MoveNewWindow.h"
#include "windows/mix/MixWindow.h"
#include "windows/pick/PickWindow.h"
#include "core/movenew/NameRules.h"
#include "support/ChannelTools.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace ombrix;
using namespace ombrix::test;

namespace {

using Words = std::vector<std::string>;

// Takes the first list by value and returns it extended, so word lists can be chained in one
// expression without changing the operands.
Words operator+(Words a, const Words& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Files as users make them: UTF-16 exports, UTF-8 with one stray byte, names
// typed with combining accents.
const std::string kUtf16Items("\xFF\xFE#\0 \0A\0b\0/\0\r\0\n\0", 16);
// The stray byte B0 is the 31st character of the first name and the arrow the 32nd, three bytes
// long. A cut that counted bytes could split the arrow.
const std::string kMostlyUtf8Items =
    "# Abies " + std::string(24, 'b') + "\xB0\xE2\x86\x92xyz/\r\nd\xC3\xA9sc\r\n# Picea abies/\r\n";
// The accents are separate characters after their letters: in the first name e is the 32nd
// character and its accent the 33rd. The second literal is split because the b of "bies" would
// otherwise be read as part of the hex escape.
const std::string kNfdItems = "# Abies " + std::string(25, 'b') + "e\xCC\x81xyz/\r\n# Picea a\xCC\x81" "bies/\r\n";
const std::string kUtf16Reason = "UTF-16 text, which the tools do not read";
// Line ends are LF only here, and the stray byte B0 stands in a description line, not in a name.
// The C after it is in a literal of its own because it is a hex digit.
const std::string kMostlyUtf8Donor =
    "*D\n# Abies alba/\nfran\xC3\xA7" "ais \xE2\x86\x92 ok\n# Picea abies/\nnote: 5\xB0" "C\n";

// A path as typed: "<dir>" in it stands for the test folder.
std::string typedIn(const std::string& folder, std::string typed)
{
    // Replaces the first "<dir>" only, which is enough for a single path. Text without it is
    // passed on as it is.
    if (const std::size_t at = typed.find("<dir>"); at != std::string::npos)
        typed.replace(at, 5, folder);
    return typed;
}

const ChannelTool& tool(const char* name)
{
    for (const ChannelTool& tool : channelTools())
        if (std::string(tool.name) == name)
            return tool;
    // A mistyped tool name stops the test with that name as the message.
    throw std::logic_error(name);
}

// The files come in the order of the tool's inputs. The Mix cases depend on it: they use entry 0
// as the donor and entry 1 as the recipient.
std::vector<FixtureFile> inputsOf(const ChannelTool& tool, int n)
{
    std::vector<FixtureFile> files;
    for (std::size_t i = 0; i < tool.inputs.size(); ++i)
        files.push_back({tool.inputs[i], tool.input(static_cast<int>(i), n)});
    return files;
}

// Names on the Items path as typed, straight or in pages.
FrontEndCase namesCase(std::string title, std::vector<FixtureFile> files, int status, bool straight,
                       std::string perColumn, Words options, std::string typed = "<dir>/items")
{
    // Captured by value, like everything in these builders: the functions are called long after
    // the builder has returned, when references to its parameters would dangle.
    auto path = [typed](const std::string& folder) { return typedIn(folder, typed); };
    return {std::move(title), std::move(files),
            [=](ToolRuns& runs, const std::string& folder) { return runs.names(path(folder), straight, perColumn); },
            [=](const std::string& folder) {
                // The command sees only options, never straight or perColumn. Nothing here checks
                // that the two agree, so a new row must give the option that matches the window's
                // setting.
                Words words{"names"};
                words.insert(words.end(), options.begin(), options.end());
                words.push_back(path(folder));
                return words;
            },
            status, {}};
}

// Like namesCase, with the heading as a second window setting. A row without options tests the
// command's defaults against the heading and column length given for the window.
FrontEndCase twoColCase(std::string title, std::vector<FixtureFile> files, int status, std::string heading,
                        std::string perColumn, Words options, std::string typed = "<dir>/report")
{
    return {std::move(title), std::move(files),
            [=](ToolRuns& runs, const std::string& folder) {
                return runs.twoCol(typedIn(folder, typed), heading, perColumn);
            },
            [=](const std::string& folder) {
                Words words{"twocol"};
                words.insert(words.end(), options.begin(), options.end());
                words.push_back(typedIn(folder, typed));
                return words;
            },
            status, {}};
}

// Pick in keyboard mode: each line entered, then Finish; with --verbose for
// a selection that ends well, whose rows stay in the list.
FrontEndCase pickTypedCase(std::string title, std::vector<FixtureFile> files, int status, Words lines,
                           Words options = {}, std::string typed = "<dir>/items")
{
    return {std::move(title), std::move(files),
            [=](ToolRuns& runs, const std::string& folder) { return runs.pickTyped(typedIn(folder, typed), lines); },
            [=](const std::string& folder) {
                // The words come out as pick, --verbose, the Items path, options, lines. Since
                // options stand just before the lines, "--" there protects a line such as "-3"
                // from being read as an option.
                Words words{"pick"};
                // Must match the condition in the rows function below: rows are expected exactly
                // when --verbose asks the command to print them. Changing one alone makes the two
                // outputs differ.
                if (status == 0)
                    words.push_back("--verbose");
                words.push_back(typedIn(folder, typed));
                words.insert(words.end(), options.begin(), options.end());
                words.insert(words.end(), lines.begin(), lines.end());
                return words;
            },
            status,
            [=](ToolRuns& runs) { return status == 0 ? rowLines(runs.pickWindow(), "lstPicked") : ""; }};
}

// The Items file is fixed as "<dir>/items"; only the path of the numbers file varies, so that it
// can be missing.
FrontEndCase pickFileCase(std::string title, std::vector<FixtureFile> files, int status,
                          std::string numbers = "<dir>/numbers")
{
    return {std::move(title), std::move(files),
            [=](ToolRuns& runs, const std::string& folder) {
                return runs.pickFromFile(folder + "/items", typedIn(folder, numbers));
            },
            [=](const std::string& folder) {
                Words words{"pick"};
                // As for typed lines, --verbose and the expected rows go together and are left out
                // for a failing run.
                if (status == 0)
                    words.push_back("--verbose");
                return words + Words{"--numbers-file", typedIn(folder, numbers), folder + "/items"};
            },
            status,
            [=](ToolRuns& runs) { return status == 0 ? rowLines(runs.pickWindow(), "lstPicked") : ""; }};
}

// Mix on the two paths as typed, with --verbose for a run that ends well,
// whose replaced names stay in the list.
FrontEndCase mixCase(std::string title, std::vector<FixtureFile> files, int status, std::string donor = "<dir>/donor",
                     std::string recipient = "<dir>/recip")
{
    return {std::move(title), std::move(files),
            [=](ToolRuns& runs, const std::string& folder) {
                return runs.mix(typedIn(folder, donor), typedIn(folder, recipient));
            },
            [=](const std::string& folder) {
                // The donor comes first and the recipient second, as in the window's call.
                // Swapping them would change which file is merged into which.
                Words words{"mix"};
                if (status == 0)
                    words.push_back("--verbose");
                return words + Words{typedIn(folder, donor), typedIn(folder, recipient)};
            },
            status, [=](ToolRuns& runs) { return status == 0 ? rowLines(runs.mixWindow(), "lstList") : ""; }};
}

// MoveNew with the dialog's answers, given to the command as --choose for the
// .new file each question is about.
FrontEndCase moveNewCase(const InstallCase& c, int status = 0, std::string typed = "<dir>")
{
    // Pairs question i with answer i and stops at the shorter list. For a question about "FILE"
    // the file "FILE.NEW" matches, being four characters longer, starting with FILE and ending in
    // .new in any case; an answer X then gives --choose=FILE.NEW=X. The stem itself is compared
    // with case.
    Words choices;
    for (std::size_t i = 0; i < c.asked.size() && i < c.answers.size(); ++i)
        for (const FixtureFile& file : c.before)
            if (file.name.size() == c.asked[i].size() + 4 && file.name.starts_with(c.asked[i])
                && foldCase(file.name.substr(c.asked[i].size())) == ".new")
                choices.push_back("--choose=" + file.name + "=" + c.answers[i]);
    return {c.title, c.before,
            [answers = c.answers, typed](ToolRuns& runs, const std::string& folder) {
                // One action for each answer, in the order the questions are expected. The command
                // needs no such order, because its --choose options carry the file's name.
                std::deque<DialogAnswerer::Action> picks;
                for (const std::string& answer : answers)
                    picks.push_back(DialogAnswerer::pick(answer));
                // Has to be in place before moveNew is called, since the questions come up during
                // that call, and it stays until the call returns.
                DialogAnswerer answerer(picks);
                return runs.moveNew(typedIn(folder, typed));
            },
            [=](const std::string& folder) {
                // Unlike the other builders this one passes --verbose for failing runs too, and
                // the lists are read whatever the status.
                return Words{"movenew", "--verbose"} + choices + Words{typedIn(folder, typed)};
            },
            status,
            [](ToolRuns& runs) {
                MoveNewWindow& window = runs.moveNewWindow();
                // The three lists stand side by side in the window, and the command prints them as
                // one line per row with tabs between.
                const Words lists[] = {listRows(window, "lstNew"), listRows(window, "lstMid"),
                                       listRows(window, "lstOld")};
                std::string text;
                // The first list decides the number of rows, and a shorter one is filled up with
                // empty text: a row that has only its first entry becomes that entry followed by
                // two tabs.
                for (std::size_t row = 0; row < lists[0].size(); ++row)
                    text += lists[0][row] + "\t" + (row < lists[1].size() ? lists[1][row] : "") + "\t" +
                            (row < lists[2].size() ? lists[2][row] : "") + "\n";
                return text;
            },
            false};
}

} // namespace

TEST(BothFrontEnds, Names)
{
    const std::vector<FixtureFile> seven{{"items", numberedItems(7)}};
    // With 60 names per column a two-column page takes 120, so 130 items need a second page for
    // the last 10. With 3 per column it takes 22 pages, with 25 per column 3.
    const std::vector<FixtureFile> many{{"items", numberedItems(130)}};
    // Window and command are given different text where their rules for numbers differ: the box
    // reads " 2.5e1 names" as 25, while the option gets a plain 25. The row with Names.txt as
    // Items file makes the default output fall on the input itself.
    const std::vector<FrontEndCase> cases = {
        namesCase("a straight list", seven, 0, true, "60", {"--straight-list"}),
        namesCase("two-column pages with the window's 60 names per column", many, 0, false, "60", {}),
        namesCase("3 names per column as --per-column=3", many, 0, false, "3", {"--per-column=3"}),
        namesCase("the box's text read as a number, the option's value a whole number", many, 0, false,
                  " 2.5e1 names", {"--per-column", "25"}),
        failingWith(namesCase("a missing Items file", {}, 1, false, "60", {}),
                    "ombrixutils: names: <dir>/items: No such file or directory"),
        failingWith(namesCase("an Items file named Names.txt is its own output", {{"Names.txt", numberedItems(3)}},
                              1, false, "60", {}, "<dir>/Names.txt"),
                    "ombrixutils: names: <dir>/Names.txt: already open as another file of this run"),
        failingWith(namesCase("an Items file that is a folder", {{"items/", ""}}, 1, false, "60", {}),
                    "ombrixutils: names: <dir>/items: Is a directory"),
        namesCase("the heading's file name in Windows-1252", {{"items", "# Aaa \xE9t\xE9/\r\n"}}, 0, true, "60",
                  {"--straight-list"}),
        failingWith(namesCase("a UTF-16 Items file is refused", {{"items", kUtf16Items}}, 1, false, "60", {}),
                    "ombrixutils: names: <dir>/items: " + kUtf16Reason),
        namesCase("a mostly-UTF-8 Items file: the stray byte kept, the arrow whole at the cut",
                  {{"items", kMostlyUtf8Items}}, 0, false, "60", {}),
        namesCase("NFD names at the cut", {{"items", kNfdItems}}, 0, false, "60", {}),
    };
    for (const FrontEndCase& c : cases)
        expectSameThroughBothFrontEnds(c);
}

TEST(BothFrontEnds, TwoCol)
{
    const ChannelTool& twoCol = tool("TwoCol");
    const std::vector<FixtureFile> many = inputsOf(twoCol, 130);
    // The first row passes no options, so the command's default heading has to be "Selected names"
    // and its default column length 60. Blanks at both ends of a heading must survive, and an
    // empty heading is an empty argument, which is not the same as giving no --heading.
    const std::vector<FrontEndCase> cases = {
        twoColCase("the window's heading and 60 names per column", many, 0, "Selected names", "60", {}),
        twoColCase("a heading with blanks, as --heading=", many, 0, "  Trees  of Europe ", "3",
                   {"--heading=  Trees  of Europe ", "--per-column", "3"}),
        twoColCase("an empty heading", many, 0, "", "60", {"--heading", ""}),
        twoColCase("a heading beyond ASCII", many, 0, "B\xC3\xA4" "ume \xE2\x82\xAC", "60",
                   {"--heading=B\xC3\xA4" "ume \xE2\x82\xAC"}),
        failingWith(twoColCase("a bracket that ends a suffix: three lines on standard error",
                               {{"report", twoCol.input(0, 2) + "Aaa bbb ~ (x)\r\n"}}, 1, "Selected names", "60",
                               {}),
                    "ombrixutils: twocol: <dir>/report: invalid argument (a line that cannot be cut as the tool "
                    "cuts it)"),
        failingWith(twoColCase("a missing report", {}, 1, "Selected names", "60", {}),
                    "ombrixutils: twocol: <dir>/report: No such file or directory"),
        failingWith(twoColCase("a missing folder", {}, 1, "Selected names", "60", {}, "<dir>/none/report"),
                    "ombrixutils: twocol: <dir>/none/report: No such file or directory"),
        failingWith(twoColCase("a UTF-16 report is refused", {{"report", kUtf16Items}}, 1, "Selected names", "60", {}),
                    "ombrixutils: twocol: <dir>/report: " + kUtf16Reason),
        twoColCase("an NFD heading into a Windows-1252 report", {{"report", "Aaa \xE9 ~ x\r\n"}}, 0,
                   "Flore e\xCC\x81te\xCC\x81", "60", {"--heading=Flore e\xCC\x81te\xCC\x81"}),
    };
    for (const FrontEndCase& c : cases)
        expectSameThroughBothFrontEnds(c);
}

TEST(BothFrontEnds, Pick)
{
    const ChannelTool& pick = tool("Pick");
    const std::vector<FixtureFile> ten = inputsOf(pick, 10);
    // Each string in a row is one line typed into the window and one argument of the command,
    // blanks included, so "  7 2  " stays a single word. Numbers past the tenth item do not fail
    // the run, but the backwards range "5-3" does, and it ends the selection before "4" is used.
    const std::vector<FrontEndCase> cases = {
        pickTypedCase("lines typed one by one", ten, 0, {"1-3", "  7 2  ", "5 5"}),
        pickTypedCase("a line that begins with a minus sign, after --", ten, 0, {"-3"}, {"--"}),
        pickTypedCase("numbers past the last item", ten, 0, {"8-12", "2"}),
        failingWith(pickTypedCase("an improper range ends the selection", ten, 1, {"2", "5-3", "4"}),
                    "ombrixutils: pick: <dir>/items: Improper range:  5-3"),
        pickTypedCase("a name in Windows-1252", {{"items", "# Abies \xE9t\xE9/\r\nA tree.\r\n"}}, 0, {"1"}),
        pickTypedCase("a name in UTF-8, LF line ends",
                      {{"items", "# \xC3\x81" "bies \xC3\xA1" "lba/\nA tree.\n"}}, 0, {"1"}),
        failingWith(pickTypedCase("a missing Items file", {}, 1, {"1"}),
                    "ombrixutils: pick: <dir>/items: No such file or directory"),
        failingWith(pickTypedCase("a UTF-16 Items file is refused", {{"items", kUtf16Items}}, 1, {"1"}),
                    "ombrixutils: pick: <dir>/items: " + kUtf16Reason),
        pickTypedCase("a stray byte listed as U+FFFD", {{"items", kMostlyUtf8Items}}, 0, {"1-2"}),
        pickFileCase("the numbers from a file", ten, 0),
        failingWith(pickFileCase("a missing numbers file", ten, 1, "<dir>/none"),
                    "ombrixutils: pick: <dir>/none: No such file or directory"),
    };
    for (const FrontEndCase& c : cases)
        expectSameThroughBothFrontEnds(c);
}

TEST(BothFrontEnds, Mix)
{
    const ChannelTool& mix = tool("Mix");
    const std::vector<FixtureFile> pair = inputsOf(mix, 20);
    // Used for donor and recipient alike in one row, so each recipient item has a donor item of
    // the same name to replace it. The extra "Aaa a00001" at the donor's end then adds the order
    // warning.
    const std::string donorItems = mix.input(0, 3);
    const std::vector<FrontEndCase> cases = {
        mixCase("two files merged", pair, 0),
        mixCase("donor items that replace recipient items, and an order warning",
                {{"donor", donorItems + "# Aaa a00001/\r\nout of order\r\n"}, {"recip", donorItems}}, 0),
        mixCase("a recipient without item lines takes the donor's items", {pair[0], {"recip", "*SHOW: Trees\r\n"}}, 0),
        failingWith(mixCase("a donor without item lines is empty", {{"donor", "*SHOW: Extra\r\n"}, pair[1]}, 1),
                    "ombrixutils: mix: <dir>/donor: input past end of file (no item line)"),
        failingWith(mixCase("a missing donor", {pair[1]}, 1),
                    "ombrixutils: mix: <dir>/donor: No such file or directory"),
        failingWith(mixCase("one file as donor and recipient", pair, 1, "<dir>/recip"),
                    "ombrixutils: mix: <dir>/recip.new: already open as another file of this run"),
        failingWith(mixCase("a UTF-16 donor is refused", {{"donor", kUtf16Items}, pair[1]}, 1),
                    "ombrixutils: mix: <dir>/donor: " + kUtf16Reason),
        mixCase("a mostly-UTF-8 donor into a UTF-8 recipient",
                {{"donor", kMostlyUtf8Donor}, {"recip", "\xEF\xBB\xBF*R\n# Abies alba/\nold\n# Larix decidua/\nx\n"}}, 0),
        failingWith(mixCase("a mostly-UTF-8 donor into a Windows-1252 recipient is refused at its stray byte",
                            {{"donor", "*D\n# Abies alba/\n\xC3\xA7\xC3\xA7\n5\xB0" "C\n"},
                             {"recip", "*R \xFC\n# Larix decidua/\n"}},
                            1),
                    "ombrixutils: mix: <dir>/donor: <dir>/donor is UTF-8 and holds byte 0xB0 on line 4, which is not "
                    "UTF-8 text: it cannot be mixed into <dir>/recip, which is Windows-1252"),
        mixCase("NFD and NFC keys are one name",
                {{"donor", "# Abies a\xCC\x81lba/\r\nd\r\n"}, {"recip", "# Abies \xC3\xA1lba/\r\nr\r\n"}}, 0),
    };
    for (const FrontEndCase& c : cases)
        expectSameThroughBothFrontEnds(c);
}

// A report of plain ASCII: a heading beyond ASCII takes the locale's
// encoding, through either front end.
TEST(BothFrontEnds, TwoColHeadingOnPlainAsciiFollowsTheLocale)
{
    const ChannelTool& twoCol = tool("TwoCol");
    // Both locales run the same report and heading. The é exists in Windows-1252 but the arrow
    // does not, so the heading cannot be written whole in that encoding.
    for (const char* locale : {"C.UTF-8", "C"}) {
        // Declared inside the loop, before the case runs, so that the setting holds while both the
        // window and the command do their work.
        LocaleForTest set(locale);
        expectSameThroughBothFrontEnds(twoColCase(std::string("a heading beyond ASCII under LC_ALL=") + locale,
                                                  inputsOf(twoCol, 3), 0, "Flore \xC3\xA9t\xC3\xA9 \xE2\x86\x92",
                                                  "60", {"--heading=Flore \xC3\xA9t\xC3\xA9 \xE2\x86\x92"}));
    }
}

TEST(BothFrontEnds, MoveNew)
{
    // These cases come from shared tables. The second table holds the ones with questions, whose
    // answers moveNewCase turns into dialog picks and --choose options.
    for (const InstallCase& c : installCases())
        expectSameThroughBothFrontEnds(moveNewCase(c));
    for (const InstallCase& c : questionCases())
        expectSameThroughBothFrontEnds(moveNewCase(c));
    // The braces leave asked and answers empty, so no --choose is given and no dialog is expected.
    // The same object is changed step by step for the three runs below, so their order matters.
    InstallCase folder{};
    folder.before = {{"FILE", "current"}, {"FILE.OLD", "previous"}, {"A.NEW", "new"}};
    folder.title = "a path that names a file";
    // The path is taken as a folder and gets a slash at its end, which is why the message shows
    // "FILE/" and the reason is "Not a directory".
    expectSameThroughBothFrontEnds(failingWith(moveNewCase(folder, 1, "<dir>/FILE"),
                                               "ombrixutils: movenew: <dir>/FILE/: Not a directory"));
    folder.title = "a missing folder";
    expectSameThroughBothFrontEnds(failingWith(moveNewCase(folder, 1, "<dir>/none"),
                                               "ombrixutils: movenew: <dir>/none/: No such file or directory"));
    folder.title = "no .new file: the message on standard error, and the lists emptied";
    // Removes A.NEW, the last entry, which leaves nothing to install. The status is still 0, and
    // since a MoveNew case has no closing message, what the window shows is expected on standard
    // error.
    folder.before.pop_back();
    expectSameThroughBothFrontEnds(moveNewCase(folder));
}

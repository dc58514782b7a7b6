/*
 * Runs the built program with many command lines and checks its exit status and what it writes to
 * its two output streams: 0 for success, 1 for a run that fails and 2 for wrong usage. Most tests
 * walk through a table of cases, and those about refused arguments give each case a new temporary
 * folder, so a file written by mistake shows up. The hand-over to the windows is tested
 * differently, by calling the command line function directly with a callback in the windows'
 * place.
 */
#include "ProgramRun.h"
#include "cli/CommandLine.h"
#include "core/tools/ToolList.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace ombrix;
using namespace ombrix::test;

namespace {

using Words = std::vector<std::string>;

bool folderIsEmpty(const std::string& folder) { return std::filesystem::is_empty(folder); }

} // namespace

TEST(CommandLine, UsageErrorsPrintTheUsageOnStandardErrorAndExitWithTwo)
{
    // The message leaves out the leading program name, which the loop adds. Its start also tells
    // the loop which command the closing hint must name. The usage is a piece of text to be found
    // anywhere in the error output.
    struct Case {
        const char* title;
        Words words;
        std::string message;
        const char* usage;
    };
    // The files named here are never created, so getting the expected message shows that the
    // arguments are judged before an input is missed. Control characters must come back as visible
    // text: the line break in the heading as \x0a, which keeps the message on one line, and the
    // escape byte as \x1b.
    const Case cases[] = {
        {"an unknown option", {"names", "--bogus", "items"}, "names: unknown option '--bogus'", "ombrixutils names "},
        {"an unknown option with one dash, as itself", {"names", "-x.itm"}, "names: unknown option '-x.itm'",
         "ombrixutils names "},
        {"an unknown option with a value", {"twocol", "--title=Trees", "report"},
         "twocol: unknown option '--title=Trees'", "ombrixutils twocol "},
        {"a missing file argument", {"names"}, "names: ITEMS is missing", "ombrixutils names "},
        {"an empty path", {"names", ""}, "names: ITEMS is an empty path", "ombrixutils names "},
        {"an empty output path", {"names", "-o", "", "items"}, "names: --output is given an empty path",
         "ombrixutils names "},
        {"--per-column without a value", {"names", "items", "--per-column"},
         "names: missing value after '--per-column'", "ombrixutils names "},
        {"a second path", {"twocol", "report", "other"}, "twocol: unexpected argument 'other'",
         "ombrixutils twocol "},
        {"a heading of two lines", {"twocol", "--heading", "Trees\nof Europe", "report"},
         "twocol: --heading takes one line, not 'Trees\\x0aof Europe'", "ombrixutils twocol "},
        {"mix with one file", {"mix", "donor"}, "mix: RECIPIENT is missing", "ombrixutils mix "},
        {"typed lines beside a numbers file", {"pick", "--numbers-file", "numbers", "items", "1"},
         "pick: LINE cannot be given with --numbers-file", "ombrixutils pick "},
        {"pick without a LINE", {"pick", "items"},
         "pick: LINE is missing: give the numbers to take, or --numbers-file FILE", "ombrixutils pick "},
        {"a line with a minus sign before --", {"pick", "items", "-3"}, "pick: unknown option '-3'",
         "ombrixutils pick "},
        {"--choose without an answer", {"movenew", "--choose", "A.NEW", "folder"},
         "movenew: --choose takes NAME=ANSWER, not 'A.NEW'", "ombrixutils movenew "},
        {"--choose twice for one file", {"movenew", "--choose=A.NEW=A", "--choose=A.NEW=A.NEW", "folder"},
         "movenew: --choose answers A.NEW twice", "ombrixutils movenew "},
        {"an unknown command", {"list", "items"}, "unknown command 'list'", "ombrixutils names "},
        {"no command", {"--"}, "no command given", "ombrixutils names "},
        {"an unknown option before the command", {"--verbose", "names", "items"}, "unknown option '--verbose'",
         "ombrixutils movenew "},
        {"--open with a command", {"--open", "items", "names", "items"}, "--open takes no command",
         "ombrixutils --open FILE"},
        {"an escape sequence in an unknown option is not sent to the terminal", {"names", "--\x1b]0;pwned\x07"},
         "names: unknown option '--\\x1b]0;pwned\\x07'", "ombrixutils names "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Each case runs inside its own empty folder, so a relative output path would land there
        // and fail the last check of the loop.
        TempDir dir;
        const ProgramResult result = runProgram(c.words, ProgramOptions::in(dir.path()));
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(result.err.starts_with("ombrixutils: " + c.message + "\nUsage: ")) << result.err;
        EXPECT_NE(result.err.find(c.usage), std::string::npos) << result.err;
        std::string command;
        // "names: ITEMS is missing" starts with "names: ", so the hint must read "Try 'ombrixutils
        // names --help'". "unknown command 'list'" matches no tool, the command stays empty and
        // the hint is "Try 'ombrixutils --help'".
        for (const ToolSpec& tool : toolList())
            if (c.message.starts_with(tool.command + ": "))
                command = tool.command;
        EXPECT_TRUE(result.err.ends_with("Try 'ombrixutils" + (command.empty() ? "" : " " + command) + " --help'\n"))
            << result.err;
        EXPECT_TRUE(folderIsEmpty(dir.path()));
    }
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput)
{
    const ProgramResult help = runProgram({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    // These are looked for as pieces of the whole help, so their order and the text between them
    // are left open.
    for (const char* usage :
         {"ombrixutils names [--straight-list] [--per-column N] [-o FILE] [--quiet] ITEMS",
          "ombrixutils twocol [--heading TEXT] [--per-column N] [-o FILE] [--quiet] REPORT",
          "ombrixutils pick [--verbose] [-o FILE] [--quiet] [--strict] ITEMS LINE...",
          "ombrixutils pick [--verbose] [-o FILE] [--quiet] [--strict] --numbers-file FILE ITEMS",
          "ombrixutils mix [--verbose] [--output FILE] [--remainder FILE] [--quiet] [--strict] DONOR RECIPIENT",
          "ombrixutils movenew [--verbose] [--strict] [--choose NAME=ANSWER]... FOLDER",
          "ombrixutils --help | --version | COMMAND --help", "  3  with --strict, a run that succeeded"})
        EXPECT_NE(help.out.find(usage), std::string::npos) << usage;

    struct Case {
        const char* command;
        // Spelled as the option list of the help shows them, with the short name first and the
        // value's name in angle brackets.
        std::vector<const char*> options;
    };
    const Case commands[] = {
        {"names", {"--straight-list", "--per-column <N>", "-o, --output <FILE>", "--quiet"}},
        {"twocol", {"--heading <TEXT>", "--per-column <N>", "-o, --output <FILE>", "--quiet"}},
        {"pick", {"--numbers-file <FILE>", "--verbose", "-o, --output <FILE>", "--quiet", "--strict"}},
        {"mix", {"--verbose", "--output <FILE>", "--remainder <FILE>", "--quiet", "--strict"}},
        {"movenew", {"--choose <NAME=ANSWER>", "--verbose", "--strict"}},
    };
    for (const Case& c : commands) {
        SCOPED_TRACE(c.command);
        const ProgramResult result = runProgram({c.command, "--help"});
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        // The space after the command makes sure that the whole name is matched, not just the
        // start of a longer one.
        EXPECT_TRUE(result.out.starts_with("Usage: ombrixutils " + std::string(c.command) + " ")) << result.out;
        for (const char* option : c.options)
            EXPECT_NE(result.out.find(option), std::string::npos) << option;
    }

    const ProgramResult version = runProgram({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "ombrixutils " OMBRIX_VERSION "\n");
}

TEST(CommandLine, ACommandNeedsNoDisplayEvenWhereTheXPlatformIsAskedFor)
{
    TempDir dir;
    writeFile(dir.file("items"), "# Aaa bbb/\r\n");
    // Without DISPLAY, loading the X platform plugin would end the program.
    ProgramOptions xcb;
    // Only the platform is named here. A command that started the graphical side of Qt would fail
    // on it instead of reaching the status and message below.
    xcb.environment = {{"QT_QPA_PLATFORM", "xcb"}};
    const ProgramResult result = runProgram({"names", dir.file("items")}, xcb);
    EXPECT_EQ(result.status, 0) << result.err;
    // No working folder is set for this run, yet the path lies in the temporary folder: without -o
    // the output is put beside the input.
    EXPECT_EQ(result.out, "Your output file is: " + dir.file("Names.txt") + "\n");
    EXPECT_EQ(result.err, "");
}

TEST(CommandLine, AProgramWithoutItsWindowsSaysSoAndStillRunsCommands)
{
    TempDir dir;
    const std::string copy = dir.file("ombrixutils");
    // The copy is alone in its folder, so whatever the program looks for next to itself is not
    // there. No words means the launcher, which must then fail with a message, while the names
    // command must still work from the same copy.
    std::filesystem::copy_file(OMBRIX_PROGRAM, copy);
    ProgramOptions alone;
    alone.program = copy;
    const ProgramResult launcher = runProgram({}, alone);
    EXPECT_EQ(launcher.status, 1);
    EXPECT_TRUE(launcher.err.starts_with("ombrixutils: the windows cannot be loaded: ")) << launcher.err;
    writeFile(dir.file("items"), "# Aaa bbb/\r\n");
    const ProgramResult names = runProgram({"names", dir.file("items")}, alone);
    EXPECT_EQ(names.status, 0) << names.err;
}

TEST(CommandLine, OpenHandsTheFileToTheWindows)
{
    // The desktop entry's "--open=%f" without a file gives "--open=": the launcher alone.
    const std::pair<Words, std::string> cases[] = {{{"ombrixutils", "--open", "/data/trees.itm"}, "/data/trees.itm"},
                                                   {{"ombrixutils", "--open=/data/trees.itm"}, "/data/trees.itm"},
                                                   {{"ombrixutils", "--open="}, ""}};
    for (const auto& [words, path] : cases) {
        SCOPED_TRACE(words.size() > 2 ? words[1] + " " + words[2] : words[1]);
        // Like the arguments of main, argv needs writable strings and a null pointer at the end.
        // The copy provides the strings and must not change size after the pointers are taken, as
        // that could leave them dangling.
        std::vector<std::string> storage = words;
        std::vector<char*> argv;
        for (std::string& word : storage)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        std::vector<std::string> opened;
        int argcSeen = 0;
        const int status = runCommandLine(static_cast<int>(words.size()), argv.data(),
                                          [&](int argc, char**, const std::string& path) {
                                              argcSeen = argc;
                                              opened.push_back(path);
                                              // An unusual status, so that finding it again below
                                              // proves that the callback's result is passed on and
                                              // not replaced by 0, 1 or 2.
                                              return 7;
                                          });
        EXPECT_EQ(status, 7);
        // Comparing the whole list also checks the number of calls: exactly one, even for
        // "--open=", where the path is empty.
        EXPECT_EQ(opened, Words{path});
        // Qt's own options are not passed on: the file is the program's.
        EXPECT_EQ(argcSeen, 1);
    }
}

TEST(CommandLine, OptionValuesAreCheckedStrictly)
{
    struct Case {
        const char* title;
        Words words;
        // Empty: the value is taken and the run succeeds.
        std::string refusal;
    };
    const std::string perColumn = "--per-column takes a whole number from 1 to 100, not ";
    // The limits are tried from both sides: 0 and 101 are refused, 1 and 100 are taken. A lenient
    // number parser could read "6O" as 6, skip the blank in " 60" or take "1e1" for 10, so these
    // must be refused whole and quoted as typed. For "060" only its acceptance is checked, not the
    // number it is read as.
    const Case cases[] = {
        {"letters", {"names", "--per-column", "abc", "items"}, "names: " + perColumn + "'abc'"},
        {"zero", {"names", "--per-column", "0", "items"}, "names: " + perColumn + "'0'"},
        {"a negative number", {"names", "--per-column=-5", "items"}, "names: " + perColumn + "'-5'"},
        {"an empty value", {"names", "--per-column", "", "items"}, "names: " + perColumn + "''"},
        {"a letter O for a zero", {"twocol", "--per-column", "6O", "items"}, "twocol: " + perColumn + "'6O'"},
        {"one past the most", {"twocol", "--per-column", "101", "items"}, "twocol: " + perColumn + "'101'"},
        {"past any integer", {"names", "--per-column", "99999999999", "items"},
         "names: " + perColumn + "'99999999999'"},
        {"a blank before the number", {"names", "--per-column", " 60", "items"}, "names: " + perColumn + "' 60'"},
        {"an exponent", {"names", "--per-column", "1e1", "items"}, "names: " + perColumn + "'1e1'"},
        {"the fewest", {"names", "--per-column", "1", "items"}, ""},
        {"the most", {"twocol", "--per-column=100", "items"}, ""},
        {"a leading zero", {"names", "--per-column", "060", "items"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TempDir dir;
        // The input is there and valid for every case, so a refusal can only come from the
        // option's value.
        writeFile(dir.file("items"), "# Aaa bbb/ ~ x\r\n");
        const ProgramResult result = runProgram(c.words, ProgramOptions::in(dir.path()));
        if (c.refusal.empty()) {
            EXPECT_EQ(result.status, 0) << result.err;
            // A successful run may leave an output file, so the checks below, which expect the
            // input alone in the folder, are for refused values only.
            continue;
        }
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.err.starts_with("ombrixutils: " + c.refusal + "\n")) << result.err;
        // The refusal must come before any output file is created.
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"items"});
    }
}

TEST(CommandLine, WithoutADisplayTheWindowsGiveOneLineAndStatusOne)
{
    const std::string line =
        "ombrixutils: no display to show the windows on; the commands (ombrixutils --help) run without one\n";
    struct Case {
        const char* title;
        Words words;
        std::map<std::string, std::string> environment;
    };
    const Case cases[] = {
        {"the launcher, env -i", {}, {}},
        {"--open, env -i", {"--open", "trees.itm"}, {}},
        {"X asked for without DISPLAY", {}, {{"QT_QPA_PLATFORM", "xcb"}}},
        // Named, but there is no such server: Qt's own start fails.
        {"a display that cannot be reached", {}, {{"DISPLAY", ":9999"}, {"QT_QPA_PLATFORM", "xcb"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ProgramOptions options;
        // Keeps the variables of the machine running the tests away from the program; a DISPLAY or
        // WAYLAND_DISPLAY of its own would otherwise give it a screen to open.
        options.onlyTheseVariables = true;
        options.environment = c.environment;
        const ProgramResult result = runProgram(c.words, options);
        // Qt aborts the process if it cannot start its platform plugin. A signal of 0 shows that
        // the program ended by itself, with a status of its own.
        EXPECT_EQ(result.signal, 0);
        EXPECT_EQ(result.status, 1);
        // Compared as a whole, so any extra line, such as one of Qt's own complaints about the
        // platform, fails the test.
        EXPECT_EQ(result.err, line);
        EXPECT_EQ(result.out, "");
    }
}

TEST(CommandLine, AFailedWriteToStandardOutputEndsWithStatusOne)
{
    TempDir dir;
    writeFile(dir.file("items"), "# Aaa bbb/\r\n");
    struct Case {
        const char* title;
        Words words;
        const char* output;
        const char* reason;
    };
    // Every write to the Linux device /dev/full fails as if the disk were full, whereas a closed
    // stream fails as a bad descriptor. The rows cover the different things a run can print: the
    // closing message, the help and the output itself when -o is given a dash.
    const Case cases[] = {
        {"a full disk, closing message", {"names", dir.file("items")}, "/dev/full", "No space left on device"},
        {"a full disk, help", {"--help"}, "/dev/full", "No space left on device"},
        {"a full disk, an output on standard output", {"names", "-o", "-", dir.file("items")}, "/dev/full",
         "No space left on device"},
        {"a closed standard output", {"names", "--help"}, kClosedStream, "Bad file descriptor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ProgramOptions options;
        options.output = c.output;
        const ProgramResult result = runProgram(c.words, options);
        EXPECT_EQ(result.status, 1);
        // Only the end is compared, so other text may come before the write error.
        EXPECT_TRUE(result.err.ends_with("ombrixutils: write error: " + std::string(c.reason) + "\n")) << result.err;
    }
    // Nothing written to a closed standard output is no failure.
    ProgramOptions closed;
    // With standard output closed, its descriptor number is free, and the system gives a newly
    // opened file the lowest free number. Names.txt could then become standard output and receive
    // the messages meant for the user, which is what the last check looks for.
    closed.output = kClosedStream;
    EXPECT_EQ(runProgram({"names", "--quiet", dir.file("items")}, closed).status, 0);
    // The files a run opens never take the missing stream's place.
    EXPECT_EQ(readFile(dir.file("Names.txt")).find("Your output"), std::string::npos);
}

TEST(CommandLine, TheManualPageListsEveryOptionOfEveryCommand)
{
    const std::string page = readFile(OMBRIX_MANUAL_PAGE);
    const std::size_t from = page.find("\n.SH OPTIONS\n");
    // The search result is used as a start position below, and substr throws if that lies past the
    // end, so the test has to stop here.
    ASSERT_NE(from, std::string::npos);
    // The search starts one character further on so as not to find the same heading again. If
    // OPTIONS is the last section, find returns npos, the length becomes larger than the text and
    // substr simply stops at the end.
    const std::string options = page.substr(from, page.find("\n.SH ", from + 1) - from);
    for (const ToolSpec& tool : toolList()) {
        SCOPED_TRACE(tool.command);
        const ProgramResult help = runProgram({tool.command, "--help"});
        std::size_t listed = 0;
        // An option's entry in the help is known by a line break, two blanks and a dash. Moving on
        // by one character finds the next entry.
        for (std::size_t at = help.out.find("\n  -"); at != std::string::npos; at = help.out.find("\n  -", at + 1)) {
            // "  -o, --output <FILE>": the long name of each option.
            const std::size_t dashes = help.out.find("--", at);
            // The name ends at the first blank or line break, so "  -o, --output <FILE>" gives
            // "--output", without the short name and the value.
            const std::string name = help.out.substr(dashes, help.out.find_first_of(" \n", dashes) - dashes);
            std::string written;
            // Manual pages write a literal dash as a backslash and a dash, so "--per-column" is
            // looked for as "\-\-per\-column".
            for (char c : name)
                written += c == '-' ? std::string("\\-") : std::string(1, c);
            EXPECT_NE(options.find(written), std::string::npos) << name;
            ++listed;
        }
        // Were the layout of the help to change, the loop might find no options and check nothing;
        // this lower bound makes that a failure.
        EXPECT_GE(listed, 2u);
    }
}

/*
 * Tests the command line mostly from outside, by running the built program and comparing its exit
 * status, standard output and standard error. Status 0 means success, 2 a usage error, and 1 is
 * what a launcher gives whose windows cannot be loaded. The last test instead calls
 * runCommandLine() within the test process, with a callback in place of the windows, to see what
 * is handed to them. Most messages are compared word for word, so a change of wording in the
 * program has to be made here too.
 */
#include "ProgramRun.h"
#include "cli/CommandLine.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace ombrix;
using namespace ombrix::test;

namespace {

using Words = std::vector<std::string>;

bool folderIsEmpty(const std::string& folder) { return std::filesystem::is_empty(folder); }

} // namespace

TEST(CommandLine, UsageErrorsPrintTheUsageOnStandardErrorAndExitWithTwo)
{
    // Here usage is a piece of text that must occur somewhere in the error output; it shows whose
    // usage was printed.
    struct Case {
        const char* title;
        Words words;
        const char* message;
        const char* usage;
    };
    // No command is written as a lone "--", because a run with no words at all starts the
    // launcher. The rows for an unknown or missing command look for the usage of names or movenew,
    // which the general usage has to include.
    const Case cases[] = {
        {"an unknown option", {"names", "--bogus", "items"}, "Unknown option 'bogus'.", "ombrixutils names "},
        {"a missing file argument", {"names"}, "ITEMS is missing.", "ombrixutils names "},
        {"--per-column without a value", {"names", "items", "--per-column"}, "Missing value after '--per-column'.",
         "ombrixutils names "},
        {"a second path", {"twocol", "report", "other"}, "Unexpected argument 'other'.", "ombrixutils twocol "},
        {"mix with one file", {"mix", "donor"}, "RECIPIENT is missing.", "ombrixutils mix "},
        {"typed lines beside a numbers file", {"pick", "--numbers-file", "numbers", "items", "1"},
         "LINE cannot be given with --numbers-file.", "ombrixutils pick "},
        {"a line with a minus sign before --", {"pick", "items", "-3"}, "Unknown option '3'.", "ombrixutils pick "},
        {"--choose without an answer", {"movenew", "--choose", "A.NEW", "folder"},
         "--choose takes NAME=ANSWER, not 'A.NEW'.", "ombrixutils movenew "},
        {"--choose twice for one file", {"movenew", "--choose=A.NEW=A", "--choose=A.NEW=A.NEW", "folder"},
         "--choose answers A.NEW twice.", "ombrixutils movenew "},
        {"an unknown command", {"list", "items"}, "Unknown command 'list'.", "ombrixutils names "},
        {"no command", {"--"}, "No command given.", "ombrixutils names "},
        {"an unknown option before the command", {"--verbose", "names", "items"}, "Unknown option 'verbose'.",
         "ombrixutils movenew "},
        {"--open with a command", {"--open", "items", "names", "items"}, "--open takes no command.",
         "ombrixutils --open FILE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A new, empty folder for each case, so that a file written there in spite of the error is
        // noticed.
        TempDir dir;
        const ProgramResult result = runProgram(c.words, ProgramOptions::in(dir.path()));
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        // The message must come first and the usage on the next line: names --bogus items gives
        // "ombrixutils: Unknown option 'bogus'.", then a line starting with "Usage: ".
        EXPECT_TRUE(result.err.starts_with("ombrixutils: " + std::string(c.message) + "\nUsage: ")) << result.err;
        EXPECT_NE(result.err.find(c.usage), std::string::npos) << result.err;
        EXPECT_TRUE(folderIsEmpty(dir.path()));
    }
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput)
{
    const ProgramResult help = runProgram({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char* usage : {"ombrixutils names [--straight-list] [--per-column N] ITEMS",
                              "ombrixutils twocol [--heading TEXT] [--per-column N] REPORT",
                              "ombrixutils pick [--verbose] ITEMS [LINE...]",
                              "ombrixutils pick [--verbose] --numbers-file FILE ITEMS",
                              "ombrixutils mix [--verbose] DONOR RECIPIENT",
                              "ombrixutils movenew [--verbose] [--choose NAME=ANSWER]... FOLDER",
                              "ombrixutils --help | --version | COMMAND --help"})
        EXPECT_NE(help.out.find(usage), std::string::npos) << usage;

    struct Case {
        const char* command;
        std::vector<const char*> options;
    };
    // A command's own help writes values in angle brackets, as in "--per-column <N>", while the
    // general help above has "--per-column N".
    const Case commands[] = {
        {"names", {"--straight-list", "--per-column <N>"}},
        {"twocol", {"--heading <TEXT>", "--per-column <N>"}},
        {"pick", {"--numbers-file <FILE>", "--verbose"}},
        {"mix", {"--verbose"}},
        {"movenew", {"--choose <NAME=ANSWER>", "--verbose"}},
    };
    for (const Case& c : commands) {
        SCOPED_TRACE(c.command);
        const ProgramResult result = runProgram({c.command, "--help"});
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        EXPECT_TRUE(result.out.starts_with("Usage: ombrixutils " + std::string(c.command) + " ")) << result.out;
        for (const char* option : c.options)
            EXPECT_NE(result.out.find(option), std::string::npos) << option;
    }

    const ProgramResult version = runProgram({"--version"});
    EXPECT_EQ(version.status, 0);
    // OMBRIX_VERSION is a string literal that the compiler joins to its neighbours, so the whole
    // output is compared, line end included.
    EXPECT_EQ(version.out, "ombrixutils " OMBRIX_VERSION "\n");
}

TEST(CommandLine, ACommandNeedsNoDisplayEvenWhereTheXPlatformIsAskedFor)
{
    TempDir dir;
    writeFile(dir.file("items"), "# Aaa bbb/\r\n");
    // Without DISPLAY, loading the X platform plugin would end the program.
    ProgramOptions xcb;
    xcb.environment = {{"QT_QPA_PLATFORM", "xcb"}};
    const ProgramResult result = runProgram({"names", dir.file("items")}, xcb);
    EXPECT_EQ(result.status, 0) << result.err;
    // Names.txt is expected in the folder of the input file, and the message gives its full path.
    EXPECT_EQ(result.out, "Your output file is: " + dir.file("Names.txt") + "\n");
    EXPECT_EQ(result.err, "");
}

TEST(CommandLine, AProgramWithoutItsWindowsSaysSoAndStillRunsCommands)
{
    TempDir dir;
    const std::string copy = dir.file("ombrixutils");
    // Only the executable is copied, so nothing that is installed beside it can be found from the
    // new folder.
    std::filesystem::copy_file(OMBRIX_PROGRAM, copy);
    ProgramOptions alone;
    alone.program = copy;
    // Without words the program goes for its windows. The reason after the colon is left open,
    // since only the beginning of the message is compared.
    const ProgramResult launcher = runProgram({}, alone);
    EXPECT_EQ(launcher.status, 1);
    EXPECT_TRUE(launcher.err.starts_with("ombrixutils: the windows cannot be loaded: ")) << launcher.err;
    writeFile(dir.file("items"), "# Aaa bbb/\r\n");
    // The same lone copy must still carry out a command, which shows that commands do not depend
    // on the windows being loadable.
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
        // argv needs writable characters, and the words in the table are const. The copy must not
        // grow or change once the pointers into it are taken.
        std::vector<std::string> storage = words;
        std::vector<char*> argv;
        for (std::string& word : storage)
            argv.push_back(word.data());
        // As for main(), a null pointer follows the last word and is not counted: three words make
        // four entries, with argc 3.
        argv.push_back(nullptr);
        std::vector<std::string> opened;
        int argcSeen = 0;
        const int status = runCommandLine(static_cast<int>(words.size()), argv.data(),
                                          [&](int argc, char**, const std::string& path) {
                                              argcSeen = argc;
                                              opened.push_back(path);
                                              return 7;
                                          });
        // The callback's 7 has to come back unchanged as the program's status.
        EXPECT_EQ(status, 7);
        // A list of exactly one path also proves that the callback ran once. For "--open=" it
        // holds one empty string, which is not the same as an empty list.
        EXPECT_EQ(opened, Words{path});
        // Qt's own options are not passed on: the file is the program's.
        EXPECT_EQ(argcSeen, 1);
    }
}

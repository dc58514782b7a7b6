/*
 * Checks how the command line treats the paths it is given: names as raw bytes, the message for
 * each kind of failure, pipes and standard input, device folders, and control characters in names
 * and file contents. Each test builds a temporary folder, runs the program as a child in it, and
 * compares status, messages and the files left. The pipe and device tests belong together:
 * /dev/stdin is refused or accepted according to what stands behind it and whether an output was
 * named.
 */
#include "ProgramRun.h"
#include "core/common/CodePage.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

using namespace ombrix;
using namespace ombrix::test;

namespace {

const std::string kItems = "*SHOW: Trees\r\n# Aaa bbb/\r\n# Ccc ddd/\r\n";

// A folder that the unprivileged child may enter and read.
void openToAll(const std::string& folder) { std::filesystem::permissions(folder, std::filesystem::perms::all); }

} // namespace

TEST(CommandPaths, APathIsTakenAsTheBytesGiven)
{
    struct Case {
        const char* title;
        // The Items file, under the test folder.
        std::string items;
        // Where Names.txt comes, under the test folder.
        std::string output;
        // The closing message's path, as printed.
        std::string shown;
    };
    // Names.txt is expected in the folder of the Items file, and only '/' separates folders:
    // "bs\dir/v\x.itm" is the file "v\x.itm" in the folder "bs\dir". In the last row the output
    // lies under the raw byte E9, while the message prints that byte as the four characters \xe9.
    const Case cases[] = {
        {"Latin-1 bytes", "caf\xE9.itm", "Names.txt", "Names.txt"},
        {"a backslash is a name's own", "bs\\dir/v\\x.itm", "bs\\dir/Names.txt", "bs\\dir/Names.txt"},
        {"a drive letter is a name's own", "C:viola.itm", "Names.txt", "Names.txt"},
        {"a question mark is a name's own", "why?.itm", "Names.txt", "Names.txt"},
        {"a folder that is not UTF-8", "d\xE9/trees.itm", "d\xE9/Names.txt", "d\\xe9/Names.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TempDir dir;
        // For a name without a slash the parent is the test folder itself; create_directories
        // accepts a folder that already exists.
        std::filesystem::create_directories(std::filesystem::path(dir.file(c.items)).parent_path());
        writeFile(dir.file(c.items), kItems);
        ProgramOptions options = ProgramOptions::in(dir.path());
        options.environment["LC_ALL"] = "C.UTF-8";
        const ProgramResult result = runProgram({"names", "--straight-list", c.items}, options);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, "Your output file is: " + c.shown + "\n");
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is taken.
        // "d\xE9/trees.itm" gives "trees.itm".
        const std::string name = c.items.substr(c.items.rfind('/') + 1);
        // The heading shows the name as text (bytes that are not UTF-8 read as
        // Windows-1252) in the locale's encoding, UTF-8 here: the Items file
        // is plain ASCII.
        const std::string list = readFile(dir.file(c.output));
        // For the first row the byte E9 is é in Windows-1252, so the heading must hold its UTF-8
        // form, the bytes C3 A9.
        EXPECT_TRUE(list.starts_with("\r\n\r\nTaxon list   " + givenTextToUtf8(name))) << escaped(list);
    }
}

TEST(CommandPaths, AFailureSaysWhichFileAndWhy)
{
    TempDir dir;
    openToAll(dir.path());
    writeFile(dir.file("items"), kItems);
    writeFile(dir.file("secret"), kItems);
    ::chmod(dir.file("secret").c_str(), 0);
    std::filesystem::create_directory(dir.file("data"));
    std::filesystem::create_directory(dir.file("shut"));
    // Written before the folder's mode becomes 0555: after that, a test process that is not root
    // could not create a file in it. Reading and entering stay allowed, so names gets as far as
    // its output and fails there.
    writeFile(dir.file("shut/items"), kItems);
    ::chmod(dir.file("shut").c_str(), 0555);
    std::filesystem::create_directory(dir.file("Names.txt.d"));
    struct Case {
        const char* title;
        std::vector<std::string> words;
        std::string messages;
    };
    // The first line of each message is the general one and the second names the path and the
    // system's reason. Paths appear as the command uses them: movenew adds the slash, so "none" is
    // reported as "none/".
    const Case cases[] = {
        {"a folder as input", {"names", "data/"}, "Error number   75\nombrixutils: names: data/: Is a directory\n"},
        {"an unreadable input", {"names", "secret"},
         "Error number   75\nombrixutils: names: secret: Permission denied\n"},
        {"a read-only output folder", {"names", "shut/items"},
         "Error number   75\nombrixutils: names: shut/Names.txt: Permission denied\n"},
        {"an output name that is a folder", {"names", "-o", "Names.txt.d", "items"},
         "Error number   75\nombrixutils: names: Names.txt.d: Is a directory\n"},
        {"Mix names the input it cannot find", {"mix", "items", "none.itm"},
         "I cannot find an input file\nombrixutils: mix: none.itm: No such file or directory\n"},
        {"a missing folder", {"movenew", "none"},
         "I cannot find the path\nombrixutils: movenew: none/: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ProgramOptions options = ProgramOptions::in(dir.path());
        // Root is not held back by permission bits, so without this the rows for the unreadable
        // input and the read-only folder would succeed when the tests run as root.
        options.unprivileged = true;
        const ProgramResult result = runProgram(c.words, options);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, c.messages);
    }
    ::chmod(dir.file("shut").c_str(), 0755);
}

TEST(CommandPaths, NumbersComeFromAPipeOrStandardInput)
{
    TempDir dir;
    writeFile(dir.file("items"), kItems);
    const std::string taken = readFile(dir.file("items"));
    struct Case {
        const char* title;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"-", {"pick", "--numbers-file", "-", "items"}},
        {"/dev/stdin", {"pick", "--numbers-file=/dev/stdin", "items"}},
    };
    // The items come in the order of the numbers, not of the file: 2 first gives Ccc ddd before
    // Aaa bbb.
    const std::string pikitems =
        "\r\n*SHOW:  Selected items.\r\n\r\n*ITEM DESCRIPTIONS\r\n\r\n# Ccc ddd/\r\n# Aaa bbb/\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ProgramOptions options = ProgramOptions::in(dir.path());
        options.inputBytes = "2\n1\n";
        const ProgramResult result = runProgram(c.words, options);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_BYTES_EQ(readFile(dir.file("Pikitems")), pikitems);
        // Without this the second case could pass on the file that the first one wrote.
        std::filesystem::remove(dir.file("Pikitems"));
    }
    // A named pipe, as a process substitution gives one: its writer comes and goes once.
    ASSERT_EQ(::mkfifo(dir.file("numbers").c_str(), 0600), 0);
    // Opening a named pipe for writing blocks until a reader opens it, so the writer needs its own
    // thread and must start before the run. From here to the join no ASSERT may leave the test:
    // destroying a thread that was not joined ends the whole process.
    std::thread writer([&] { writeFile(dir.file("numbers"), "2\n1\n"); });
    const ProgramResult result =
        runProgram({"pick", "--numbers-file", "numbers", "items"}, ProgramOptions::in(dir.path()));
    // A child that never opened the pipe must not leave the writer waiting.
    const int release = ::open(dir.file("numbers").c_str(), O_RDONLY | O_NONBLOCK);
    // The non-blocking open returns at once and counts as a reader, which frees a writer still
    // stuck in its own open. It is closed only after the join, since a write to a pipe without
    // readers raises SIGPIPE.
    writer.join();
    ::close(release);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_BYTES_EQ(readFile(dir.file("Pikitems")), pikitems);
}

TEST(CommandPaths, AFileReadMoreThanOnceMustNotBeAPipe)
{
    TempDir dir;
    writeFile(dir.file("items"), kItems);
    const std::string pipeLine = "a pipe or a device, not a file: this input is read more than once\n";
    struct Case {
        const char* title;
        std::vector<std::string> words;
        std::string failure;
    };
    // Each row names its outputs. A run on /dev/stdin without a named output is refused for a
    // different reason, and that message would hide the one tested here.
    const Case cases[] = {
        {"an Items file", {"names", "-o", "out", "/dev/stdin"}, "ombrixutils: names: /dev/stdin: " + pipeLine},
        {"a report", {"twocol", "-o", "out", "/dev/stdin"}, "ombrixutils: twocol: /dev/stdin: " + pipeLine},
        {"a Mix input", {"mix", "--output=m", "--remainder=r", "items", "/dev/stdin"},
         "ombrixutils: mix: /dev/stdin: " + pipeLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ProgramOptions options = ProgramOptions::in(dir.path());
        options.inputBytes = kItems;
        const ProgramResult result = runProgram(c.words, options);
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(result.err.ends_with(c.failure)) << result.err;
        // The refusal must come without leaving the named outputs behind, not even empty.
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"items"});
    }
}

TEST(CommandPaths, NoOutputIsDerivedBesideADevice)
{
    TempDir dir;
    writeFile(dir.file("items"), kItems);
    ProgramOptions options = ProgramOptions::in(dir.path());
    // Standard input is a regular file this time, so it can be read more than once; what stops the
    // first run is only that Names.txt would be placed in /dev.
    options.input = dir.file("items");
    const ProgramResult result = runProgram({"names", "/dev/stdin"}, options);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "ombrixutils: names: /dev/stdin: lies among devices, beside which no output is "
                          "written: name the output with -o FILE, or -o - for standard output\n");
    EXPECT_FALSE(fileExists("/dev/Names.txt"));
    // Named, it is read as the file it is.
    const ProgramResult named = runProgram({"names", "-o", "list", "/dev/stdin"}, options);
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_TRUE(fileExists(dir.file("list")));
}

TEST(CommandPaths, NoFileCanSendEscapeSequencesToTheTerminal)
{
    TempDir dir;
    // ESC ] 0 ; text BEL is the sequence that sets a terminal's window title. The expected
    // messages hold it as printable text, a backslash and "x1b" in place of the ESC byte.
    const std::string title = "\x1b]0;owned\x07";
    // The name with the sequence comes second and out of alphabetical order, so Mix quotes it in
    // its warning.
    writeFile(dir.file("donor"), "*SHOW: d\r\n# Bbb a/\r\n# Aaa b" + title + "/\r\n");
    writeFile(dir.file("recip"), "*SHOW: r\r\n# Mmm c/\r\n# Zzz z/\r\n");
    const ProgramResult mix = runProgram({"mix", "donor", "recip"}, ProgramOptions::in(dir.path()));
    EXPECT_EQ(mix.status, 0) << mix.err;
    EXPECT_EQ(mix.err, "Aaa b\\x1b]0;owned\\x07 out of order in donor\n");

    // The second line ends in a bracket that twocol cannot cut, so the run fails and its message
    // quotes the last name read, which is the one with the sequence.
    writeFile(dir.file("report"), "Aaa b" + title + " ~ x\r\nCcc d ~ (y)\r\n");
    const ProgramResult twoCol = runProgram({"twocol", "report"}, ProgramOptions::in(dir.path()));
    EXPECT_EQ(twoCol.status, 1);
    EXPECT_NE(twoCol.err.find("Last name read:  Aaa b\\x1b]0;owned\\x07 ~ x\n"), std::string::npos) << twoCol.err;
    EXPECT_EQ(twoCol.err.find('\x1b'), std::string::npos);

    // The literal is split because a hex escape takes in as many hex digits as follow, and the c
    // of "c.itm" is one. The single byte 9B is a control code too: it stands for ESC [ in 8-bit
    // form.
    const std::string name = "a\x1b[2Jb\x9b" "c.itm";
    writeFile(dir.file(name), "# Aaa b/\r\n");
    const ProgramResult names = runProgram({"names", name}, ProgramOptions::in(dir.path()));
    EXPECT_EQ(names.status, 0) << names.err;
    EXPECT_EQ(names.out, "Your output file is: Names.txt\n");
    // The name is quoted on two lines, the tool's own message and the failure line, and both must
    // be escaped.
    const ProgramResult missing = runProgram({"names", "x\x1b[2J"}, ProgramOptions::in(dir.path()));
    EXPECT_EQ(missing.err,
              "I cannot find input file x\\x1b[2J\nombrixutils: names: x\\x1b[2J: No such file or directory\n");
}

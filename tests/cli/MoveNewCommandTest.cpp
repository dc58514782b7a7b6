#include "ProgramRun.h"
#include "support/FolderFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

using namespace ombrix;
using namespace ombrix::test;

namespace {

using Words = std::vector<std::string>;

// Runs the program's movenew command on small temporary folders and checks its exit status, what
// it prints and what the folder holds afterwards. Several tests go through moveNew, which builds
// kFolder, runs the command and describes the folder as text for comparison. Answers reach the
// command through --choose, or through a Terminal whose device path is passed as the input and
// which has to outlive the run.
const std::string kQuestion = "FILE does not exist, so do you wish to proceed?\n"
                              "\n"
                              "If not select FILE.new.\n"
                              "\n"
                              "Otherwise select the intended target.\n"
                              "  1  FILE\n"
                              "  2  FILE.NEW\n"
                              "  3  FILE.OLD\n"
                              "  4  FILE.txt\n";

// FILE.NEW without FILE, a FILE.OLD that is kept for that reason, and a file
// that shares its stem.
const std::vector<FixtureFile> kFolder = {{"FILE.NEW", "new"}, {"FILE.OLD", "previous"}, {"FILE.txt", "text"}};

// The answers typed on a terminal: the child's standard input is a
// pseudo-terminal that holds them (and then ends, when endInput).
class Terminal {
public:
    explicit Terminal(const std::string& typed, bool endInput = false)
    {
        char name[256];
        termios settings{};
        cfmakeraw(&settings);
        // Line mode is put back after cfmakeraw because the end-of-input character works only
        // there, and because it hands over one line per read: "\n7\n2\n" arrives as three answers.
        // Echo stays off.
        settings.c_lflag |= ICANON;
        settings.c_cc[VEOF] = 4;
        if (::openpty(&m_master, &m_slave, name, &settings, nullptr) != 0)
            throw std::runtime_error("no pseudo-terminal");
        m_name = name;
        // Typed before the child starts: the terminal queues the text until it is read. A short
        // write counts as a failure, since a test would otherwise run with part of its answers.
        if (!typed.empty() && ::write(m_master, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size()))
            throw std::runtime_error("cannot type on the pseudo-terminal");
        // The byte set as VEOF above. At the start of a line it makes a read return 0, which is
        // end of input; after an unfinished line it would only hand over that line, so typed text
        // should be empty or end with a newline.
        if (endInput)
            ::write(m_master, "\x04", 1);
    }
    ~Terminal()
    {
        ::close(m_master);
        ::close(m_slave);
    }
    const std::string& device() const { return m_name; }

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_name;
};

// The folder text has the form that describe gives for a list of files, so the two can be compared
// directly.
struct MoveNewResult {
    ProgramResult result;
    std::string folder;
};

MoveNewResult moveNew(const Words& options, const std::string& input = {})
{
    TempDir dir;
    buildFolder(dir.path(), kFolder);
    Words words{"movenew"};
    words.insert(words.end(), options.begin(), options.end());
    words.push_back(dir.path());
    MoveNewResult run{runProgram(words, ProgramOptions::reading(input)), ""};
    // Has to come after the run and before the return, where dir goes out of scope.
    run.folder = describeFolder(dir.path());
    return run;
}

} // namespace

TEST(MoveNewCommand, WithoutATerminalOrAnAnswerTheNewFileStays)
{
    // Standard input is a pipe that never ends: the command does not wait on it.
    const MoveNewResult run = moveNew({"--verbose"}, kOpenPipe);
    EXPECT_EQ(run.result.status, 0);
    // As the dialog's answer FILE.NEW itself; FILE.OLD is kept and named.
    EXPECT_EQ(run.folder, describe(kFolder));
    EXPECT_EQ(run.result.out, "FILE.NEW\t----\tFILE.OLD\n");
    EXPECT_EQ(run.result.err, "ombrixutils: movenew: FILE.NEW: left unchanged: no answer given with --choose "
                              "FILE.NEW=ANSWER, and no terminal to ask on\n");
}

TEST(MoveNewCommand, AnAnswerThatIsNotOfferedInstallsNothing)
{
    // Both spellings of the option are used, as two words and joined by "=". The second answer
    // names a file that is not in the folder, which gets a message of its own.
    const MoveNewResult run = moveNew({"--choose", "FILE.NEW=FILE.BAK", "--choose=OTHER.NEW=OTHER"});
    // A file left unchanged is a warning, whichever way it was left.
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.folder, describe(kFolder));
    EXPECT_EQ(run.result.err, "ombrixutils: movenew: FILE.NEW: left unchanged: --choose answers FILE.BAK, which is "
                              "not among the entries offered (FILE, FILE.NEW, FILE.OLD, FILE.txt)\n"
                              "ombrixutils: movenew: --choose OTHER.NEW: no .new file of that name was asked about\n");
}

TEST(MoveNewCommand, AFileLeftUnchangedEndsWithThreeUnderStrictWhicheverWayItWasLeft)
{
    struct Case {
        const char* title;
        Words options;
        // Passed on as the input, except the mark "<terminal>", which the loop replaces with a
        // device path that is known only once a Terminal exists.
        std::string input;
        int status;
    };
    const Case cases[] = {
        {"no terminal and no answer", {}, kOpenPipe, 3},
        {"an answer that is not offered", {"--choose=FILE.NEW=FILE.BAK"}, "", 3},
        {"the terminal's input ends", {}, "<terminal>", 3},
        {"the .new file itself chosen: nothing was left for want of an answer", {"--choose=FILE.NEW=FILE.NEW"}, "", 0},
        {"installed", {"--choose=FILE.NEW=FILE"}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Nothing typed and the input ended, so a question asked here gets end of input at once
        // instead of blocking the test.
        const Terminal terminal("", true);
        Words options{"--strict"};
        options.insert(options.end(), c.options.begin(), c.options.end());
        const MoveNewResult run = moveNew(options, c.input == "<terminal>" ? terminal.device() : c.input);
        EXPECT_EQ(run.result.status, c.status) << run.result.err;
    }
}

TEST(MoveNewCommand, ChooseNamesAFileAsMoveNewMatchesNamesOrAsMessagesShowIt)
{
    struct Case {
        const char* title;
        std::vector<FixtureFile> before;
        std::string choose;
        std::vector<FixtureFile> after;
    };
    // In the second case FILE.txt receives "new" and its former "text" moves to FILE.old; the
    // existing FILE.OLD differs in case, so it stays beside it with "previous". The last two cases
    // differ in the option alone: the raw byte E9, then the four characters \xe9.
    const Case cases[] = {
        {"the name in another case", kFolder, "file.new=FILE",
         {{"FILE", "new"}, {"FILE.OLD", "previous"}, {"FILE.txt", "text"}}},
        {"the answer in another case", kFolder, "FILE.NEW=file.TXT",
         {{"FILE.txt", "new"}, {"FILE.OLD", "previous"}, {"FILE.old", "text"}}},
        {"a name that is not UTF-8, as given", {{"lone\xE9.new", "new"}}, "lone\xE9.new=lone\xE9",
         {{"lone\xE9", "new"}}},
        {"a name that is not UTF-8, as shown", {{"lone\xE9.new", "new"}}, "lone\\xe9.new=lone\\xe9",
         {{"lone\xE9", "new"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TempDir dir;
        buildFolder(dir.path(), c.before);
        // With --strict a file left unchanged for want of a usable answer ends with 3, so status 0
        // also shows that the answer was matched.
        const ProgramResult result = runProgram({"movenew", "--strict", "--choose", c.choose, dir.path()});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(describeFolder(dir.path()), describe(c.after));
    }
}

TEST(MoveNewCommand, TheAdviceForANameThatIsNotUtf8GivesAChooseThatWorks)
{
    TempDir dir;
    buildFolder(dir.path(), {{"lone\xE9.new", "new"}});
    const ProgramResult left = runProgram({"movenew", dir.path()});
    EXPECT_EQ(left.status, 0);
    const std::string advice = "--choose lone\\xe9.new=ANSWER";
    ASSERT_NE(left.err.find(advice), std::string::npos) << left.err;
    EXPECT_EQ(left.err.find('\xE9'), std::string::npos) << "printed raw";
    // The answer is the .new file itself, so nothing is installed. Without --strict an unmatched
    // name would still end with 0; it is the empty error output that shows the escaped name was
    // recognised.
    const ProgramResult taken = runProgram({"movenew", "--choose", "lone\\xe9.new=lone\\xe9.new", dir.path()});
    EXPECT_EQ(taken.status, 0);
    EXPECT_EQ(taken.err, "");
}

TEST(MoveNewCommand, TheQuestionIsAskedOnATerminal)
{
    struct Case {
        const char* title;
        std::string typed;
        bool endInput;
        std::vector<FixtureFile> after;
        // The whole of standard error: question, prompts and complaints go there, and standard
        // output stays empty.
        std::string asked;
    };
    // Entry 4 is FILE.txt, and spaces around a typed name do not matter. In the third case the
    // empty line and 7, which is outside 1-4, each bring the complaint and a new prompt; then 2
    // picks FILE.NEW, which leaves the folder as it was.
    const Case cases[] = {
        {"an entry's number", "4\n", false, {{"FILE.txt", "new"}, {"FILE.OLD", "previous"}, {"FILE.old", "text"}},
         kQuestion + "Choose 1-4: "},
        {"an entry's name", " FILE \n", false, {{"FILE", "new"}, {"FILE.OLD", "previous"}, {"FILE.txt", "text"}},
         kQuestion + "Choose 1-4: "},
        {"no entry, then one", "\n7\n2\n", false, kFolder,
         kQuestion + "Choose 1-4: You must choose a file\nChoose 1-4: You must choose a file\nChoose 1-4: "},
        {"the input ends", "", true, kFolder,
         kQuestion + "Choose 1-4: \nombrixutils: movenew: FILE.NEW: left unchanged: no answer read\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const Terminal terminal(c.typed, c.endInput);
        const MoveNewResult run = moveNew({}, terminal.device());
        EXPECT_EQ(run.result.status, 0);
        EXPECT_EQ(run.folder, describe(c.after));
        EXPECT_EQ(run.result.err, c.asked);
        EXPECT_EQ(run.result.out, "");
    }
}

TEST(MoveNewCommand, AnAnswerGivenBeforehandIsNotAskedAgain)
{
    // The waiting "2" would pick FILE.NEW and change nothing, so finding FILE installed shows that
    // the answer came from --choose.
    const Terminal terminal("2\n");
    const MoveNewResult run = moveNew({"--choose=FILE.NEW=FILE"}, terminal.device());
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.folder, describe({{"FILE", "new"}, {"FILE.OLD", "previous"}, {"FILE.txt", "text"}}));
    EXPECT_EQ(run.result.err, "");
}

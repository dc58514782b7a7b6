/*
 * Runs the command-line program as a child process in fresh temporary folders and checks exit
 * status, both output streams and the files left afterwards. The helpers feed one another:
 * fixedDateIn gives runs that compare byte for byte, and runIn writes the inputs, runs the command
 * and reads the whole folder back. The first test takes its expected bytes from runs that use the
 * default output names, so it proves that naming an output changes where the bytes go and not what
 * they are. Later tests cover output that cannot be written, outputs that clash with inputs,
 * --strict, and the date in the headings.
 */
#include "ProgramRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

using namespace ombrix;
using namespace ombrix::test;

namespace {

using Words = std::vector<std::string>;

// Two items in alphabetical order. Numbers such as "2 1" in the pick cases refer to their
// positions, so Ccc ddd is 2 and Aaa bbb is 1, and 7 matches nothing.
const std::string kItems = "*SHOW: Trees\r\n# Aaa bbb/\r\nA tree.\r\n# Ccc ddd/\r\n";
// Bbb comes before Aaa on purpose: as a Mix donor this gives the "out of order" warning that the
// stderr and --strict checks rely on.
const std::string kDonor = "*SHOW: Extra\r\n# Bbb bbb/\r\n# Aaa aaa/\r\n";

// The files of a folder before a run, and what a run of the command on it
// gives.
struct Outcome {
    ProgramResult result;
    // Read back after the run, inputs included, with paths relative to the folder as keys. An
    // input that was changed or an extra file that was left behind therefore shows up here.
    std::map<std::string, std::string> files;
};

// The date in the headings is fixed, so that runs compare byte for byte.
ProgramOptions fixedDateIn(const std::string& folder)
{
    ProgramOptions options = ProgramOptions::in(folder);
    // The assignment replaces the whole map that ProgramOptions::in gave, so a variable a test
    // needs as well, such as TMPDIR, has to be added after this call.
    options.environment = {{"SOURCE_DATE_EPOCH", "0"}, {"LC_ALL", "C.UTF-8"}};
    return options;
}

// Every file under a folder, by its path from there.
std::set<std::string> filesUnder(const std::string& folder)
{
    // Folders themselves are not listed, so an empty sub-folder makes no difference to a
    // comparison, while a file in it appears as "sub/list".
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.insert(std::filesystem::relative(entry.path(), folder).string());
    return files;
}

Outcome runIn(const std::map<std::string, std::string>& files, const Words& words)
{
    TempDir dir;
    for (const auto& [name, bytes] : files)
        writeFile(dir.file(name), bytes);
    // The bytes are read into the outcome while dir still exists; callers get contents and never a
    // path into the folder.
    Outcome outcome{runProgram(words, fixedDateIn(dir.path())), {}};
    for (const std::string& name : filesUnder(dir.path()))
        outcome.files[name] = readFile(dir.file(name));
    return outcome;
}

} // namespace

TEST(CommandOutputs, OutputsGoWhereTheyAreNamed)
{
    // The same run with its output under its usual name.
    const Outcome usual = runIn({{"trees.itm", kItems}}, {"names", "--straight-list", "trees.itm"});
    // at() throws if the run did not write its usual file, which fails the test here and not later
    // with an empty expectation.
    const std::string list = usual.files.at("Names.txt");
    const Outcome picked = runIn({{"trees.itm", kItems}}, {"pick", "trees.itm", "2 1"});
    const std::string pikitems = picked.files.at("Pikitems");
    const Outcome mixed = runIn({{"trees.itm", kItems}, {"extra.itm", kDonor}}, {"mix", "extra.itm", "trees.itm"});
    // Mix names its outputs after its inputs: the merged file after the recipient (trees.itm gives
    // trees.new), the remainder after the donor (extra.itm gives extra.new).
    const std::string merged = mixed.files.at("trees.new");
    const std::string remainder = mixed.files.at("extra.new");

    struct Case {
        const char* title;
        Words words;
        // The complete contents of the folder after the run. Rows for names and pick may leave out
        // extra.itm, which the loop adds.
        std::map<std::string, std::string> files;
        std::string out;
        std::string err;
    };
    // The last row shows that --quiet drops only the closing message: the order warning still
    // reaches standard error. With one output sent to standard output, the remainder still goes to
    // its usual extra.new.
    const Case cases[] = {
        {"-o FILE", {"names", "--straight-list", "-o", "list.txt", "trees.itm"},
         {{"trees.itm", kItems}, {"list.txt", list}}, "Your output file is: list.txt\n", ""},
        {"--output=FILE in another folder", {"names", "--straight-list", "--output=sub/list", "trees.itm"},
         {{"trees.itm", kItems}, {"sub/list", list}}, "Your output file is: sub/list\n", ""},
        {"-o - writes standard output, the closing message to standard error",
         {"names", "--straight-list", "-o", "-", "trees.itm"}, {{"trees.itm", kItems}}, list,
         "Your output file is: -\n"},
        {"--quiet leaves the closing message out", {"names", "--straight-list", "--quiet", "-o", "-", "trees.itm"},
         {{"trees.itm", kItems}}, list, ""},
        {"pick -o -", {"pick", "-o", "-", "trees.itm", "2 1"}, {{"trees.itm", kItems}}, pikitems,
         "Your output file is:  -\n"},
        {"mix --output and --remainder", {"mix", "--output", "m.itm", "--remainder=r.itm", "extra.itm", "trees.itm"},
         {{"trees.itm", kItems}, {"extra.itm", kDonor}, {"m.itm", merged}, {"r.itm", remainder}},
         "Your output files are m.itm and r.itm\n", "Aaa aaa out of order in extra.itm\n"},
        {"mix --output -", {"mix", "--quiet", "--output", "-", "extra.itm", "trees.itm"},
         {{"trees.itm", kItems}, {"extra.itm", kDonor}, {"extra.new", remainder}}, merged,
         "Aaa aaa out of order in extra.itm\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TempDir dir;
        // A folder of its own for temporary files, handed over as TMPDIR, so that a leftover spool
        // is told apart from the outputs in dir.
        TempDir spools;
        std::filesystem::create_directory(dir.file("sub"));
        writeFile(dir.file("trees.itm"), kItems);
        writeFile(dir.file("extra.itm"), kDonor);
        ProgramOptions options = fixedDateIn(dir.path());
        options.environment["TMPDIR"] = spools.path();
        const ProgramResult result = runProgram(c.words, options);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_BYTES_EQ(result.out, c.out);
        EXPECT_BYTES_EQ(result.err, c.err);
        std::map<std::string, std::string> files = c.files;
        // emplace does nothing when the key is already there, so rows that list extra.itm
        // themselves keep their own entry.
        files.emplace("extra.itm", kDonor);
        std::map<std::string, std::string> found;
        for (const std::string& name : filesUnder(dir.path()))
            found[name] = readFile(dir.file(name));
        // Comparing whole maps also proves what was not written: with "-o -" neither Names.txt nor
        // a file called "-" may appear.
        EXPECT_EQ(found, files);
        // Standard output's spool is gone.
        EXPECT_TRUE(std::filesystem::is_empty(spools.path()));
    }
}

TEST(CommandOutputs, StandardOutputThatIsGoneLeavesNothingBehind)
{
    TempDir dir;
    TempDir spools;
    // 5000 item lines come to about 69 KB, so the list has far more to write than the two-item
    // samples.
    std::string items = "*SHOW: Trees\r\n";
    for (int i = 0; i < 5000; ++i)
        items += "# Aaa b" + std::to_string(i) + "/\r\n";
    writeFile(dir.file("trees.itm"), items);
    // A write to /dev/full fails as if the disk had no space left. Both passes share the two
    // folders, so anything the first leaves behind fails the second as well.
    for (const char* output : {kBrokenPipe, "/dev/full"}) {
        SCOPED_TRACE(output);
        ProgramOptions options = ProgramOptions::in(dir.path());
        options.environment = {{"TMPDIR", spools.path()}};
        options.output = output;
        const ProgramResult result = runProgram({"names", "-o", "-", "trees.itm"}, options);
        // Only failure is required here, not one particular status.
        EXPECT_NE(result.status, 0);
        EXPECT_TRUE(std::filesystem::is_empty(spools.path()));
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"trees.itm"});
    }
}

TEST(CommandOutputs, ANamedOutputIsCheckedAgainstTheInputs)
{
    const Outcome same = runIn({{"trees.itm", kItems}}, {"names", "-o", "trees.itm", "trees.itm"});
    EXPECT_EQ(same.result.status, 1);
    EXPECT_EQ(same.result.err, "Input or output file already open and cannot be accessed\n"
                               "ombrixutils: names: trees.itm: already open as another file of this run\n");
    // The input must come through unchanged, so the clash has to be found before the output is
    // opened for writing, which would empty the file.
    EXPECT_EQ(same.files, (std::map<std::string, std::string>{{"trees.itm", kItems}}));

    const Outcome both = runIn({{"trees.itm", kItems}, {"extra.itm", kDonor}},
                               {"mix", "--output=out.itm", "--remainder", "out.itm", "extra.itm", "trees.itm"});
    EXPECT_EQ(both.result.status, 1);
    EXPECT_TRUE(both.result.err.ends_with("ombrixutils: mix: out.itm: already open as another file of this run\n"))
        << both.result.err;
    // Just the two inputs remain: out.itm, accepted as the first output before the second one
    // clashed with it, must not be left in the folder.
    EXPECT_EQ(both.files.size(), 2u);

    // Standard output that is the input itself (names -o - trees.itm >>trees.itm).
    TempDir dir;
    writeFile(dir.file("trees.itm"), kItems);
    ProgramOptions appending = ProgramOptions::in(dir.path());
    // The child's standard output is the very file it reads. Without the refusal the list would be
    // added to its own input, which the last check rules out.
    appending.output = dir.file("trees.itm");
    const ProgramResult result = runProgram({"names", "-o", "-", "trees.itm"}, appending);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "ombrixutils: names: -: standard output is an input of this run\n");
    EXPECT_EQ(readFile(dir.file("trees.itm")), kItems);
}

TEST(CommandOutputs, StrictTurnsAWarningIntoStatusThree)
{
    const std::map<std::string, std::string> files{{"trees.itm", kItems}, {"extra.itm", kDonor}};
    struct Case {
        const char* title;
        Words words;
        int status;
    };
    // Status 3 needs both a warning and --strict; either one alone gives 0. The last row names one
    // file as donor and recipient, so both outputs would be trees.new, and it expects the failure
    // status 1 even under --strict.
    const Case cases[] = {
        {"pick: an item not found", {"pick", "trees.itm", "7"}, 0},
        {"pick: an item not found, --strict", {"pick", "--strict", "trees.itm", "7"}, 3},
        {"pick: every item found, --strict", {"pick", "--strict", "trees.itm", "1"}, 0},
        {"mix: an item out of order", {"mix", "extra.itm", "trees.itm"}, 0},
        {"mix: an item out of order, --strict", {"mix", "--strict", "extra.itm", "trees.itm"}, 3},
        {"mix: in order, --strict", {"mix", "--strict", "trees.itm", "trees.itm"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(runIn(files, c.words).result.status, c.status);
    }
    // A warning under --strict still writes the outputs.
    EXPECT_TRUE(runIn(files, {"pick", "--strict", "trees.itm", "7 1"}).files.contains("Pikitems"));
}

TEST(CommandOutputs, SourceDateEpochFixesTheHeadingsDate)
{
    const auto headingOf = [](const std::map<std::string, std::string>& environment) {
        TempDir dir;
        writeFile(dir.file("trees.itm"), kItems);
        ProgramOptions options = ProgramOptions::in(dir.path());
        options.environment = environment;
        const ProgramResult result = runProgram({"names", "--quiet", "-o", "-", "trees.itm"}, options);
        // Keeps what comes before the first four line ends in a row. The heading itself starts
        // with two, too few to match, so the cut falls after the date.
        return result.out.substr(0, result.out.find("\r\n\r\n\r\n\r\n"));
    };
    const std::map<std::string, std::string> c{{"LC_ALL", "C.UTF-8"}};
    const std::map<std::string, std::string> gb{{"LC_ALL", "en_GB.UTF-8"}};
    // Takes the map by value, so c and gb stay without SOURCE_DATE_EPOCH and can serve for the run
    // that shows today's date.
    auto at = [](std::map<std::string, std::string> environment, const char* epoch) {
        environment["SOURCE_DATE_EPOCH"] = epoch;
        return environment;
    };
    EXPECT_EQ(headingOf(at(c, "0")), "\r\n\r\nTaxon list   trees.itm   1 Jan 1970");
    // 23:59:59 UTC on 31 December 1999: the date is UTC's, whatever the time zone.
    auto late = at(gb, "946684799");
    // Kiritimati is 14 hours ahead of UTC, so local time is already 13:59:59 on 1 January 2000; a
    // date taken from local time would show the wrong year.
    late["TZ"] = "Pacific/Kiritimati";
    EXPECT_EQ(headingOf(late), "\r\n\r\nTaxon list   trees.itm   31/12/1999");
    // Without it, or with a value that is no number of seconds, the date is today's.
    EXPECT_EQ(headingOf(at(c, "yesterday")), headingOf(c));
    // Guards the comparison above it: two equal headings would prove nothing if both had fallen
    // back to 1970.
    EXPECT_NE(headingOf(c), headingOf(at(c, "0")));
}

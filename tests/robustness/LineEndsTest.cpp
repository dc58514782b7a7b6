#include <gtest/gtest.h>

#include "support/ToolRuns.h"
#include "support/InputsUnchanged.h"
#include "support/TestSupport.h"

#include <cstdio>
#include <functional>

namespace ombrix::test {
namespace {

// How the lines of an input end: the ends are used in turn, line after line
// (a lone CR never comes just before an LF, which would join the two).
struct Shape {
    const char* what;
    std::vector<std::string> ends;
    bool lfOutput;  // the outputs end their lines with LF
};

const std::vector<Shape> kShapes = {
    {"CR LF", {"\r\n"}, false},
    {"LF", {"\n"}, true},
    {"CR", {"\r"}, false},
    {"LF first, then CR and CR LF", {"\n", "\r", "\r\n"}, true},
    {"CR LF first, then LF and CR", {"\r\n", "\n", "\r"}, false},
};

std::string shaped(const std::vector<std::string>& lines, const Shape& shape)
{
    std::string bytes;
    for (std::size_t i = 0; i < lines.size(); ++i)
        bytes += lines[i] + shape.ends[i % shape.ends.size()];
    return bytes;
}

// Items files of thousands of items, so that the reading crosses blocks.
constexpr int kItems = 4000;

std::string itemLine(int n)
{
    char name[32];
    std::snprintf(name, sizeof name, "# Abies a%05d/", n);
    return name;
}

std::vector<std::string> itemsFile(int first, int step)
{
    std::vector<std::string> lines = {"*SHOW: Trees", ""};
    for (int n = first; n <= kItems; n += step) {
        lines.push_back(itemLine(n));
        lines.push_back("description of " + std::to_string(n));
        lines.push_back("");
    }
    return lines;
}

std::vector<std::string> reportFile()
{
    std::vector<std::string> lines = {"Selected names"};
    for (int n = 1; n <= kItems; ++n)
        lines.push_back("Abies a" + std::to_string(n) + " ~ source " + std::to_string(n % 7));
    return lines;
}

struct Tool {
    const char* name;
    std::vector<std::string> input;    // the Items file, or the report for TwoCol
    std::vector<std::string> second;   // Mix's donor, Pick's numbers file
    std::function<std::vector<std::string>(ToolRuns&, const std::string& input, const std::string& second)> run;
    std::vector<std::string> outputs;  // file names in the folder
};

// One input in each shape through every tool that writes from it, as the
// user runs it: an LF input gives the lines a CR LF input gives, each ended
// by LF, a lone CR gives the very bytes of CR LF, and where the line ends of
// a file are mixed every one is honoured and the first decides.
TEST(LineEnds, OutputsKeepTheLineEndsOfTheirInput)
{
    const std::vector<Tool> tools = {
        {"Names, pages", itemsFile(1, 1), {},
         [](ToolRuns& runs, const std::string& input, const std::string&) { return runs.names(input, false); },
         {"Names.txt"}},
        {"Names, straight list", itemsFile(1, 1), {},
         [](ToolRuns& runs, const std::string& input, const std::string&) { return runs.names(input, true); },
         {"Names.txt"}},
        {"TwoCol", reportFile(), {},
         [](ToolRuns& runs, const std::string& input, const std::string&) { return runs.twoCol(input); },
         {"TwoCol.txt"}},
        {"Pick, numbers typed", itemsFile(1, 1), {},
         [](ToolRuns& runs, const std::string& input, const std::string&) {
             return runs.pickTyped(input, {"3999-4000 1", "2 17"});
         },
         {"Pikitems"}},
        {"Pick, numbers file", itemsFile(1, 1), {"3999-4000 1", "", "2 17"},
         [](ToolRuns& runs, const std::string& input, const std::string& numbers) {
             return runs.pickFromFile(input, numbers);
         },
         {"Pikitems"}},
        {"Mix", itemsFile(1, 2), itemsFile(1, 3),
         [](ToolRuns& runs, const std::string& recip, const std::string& donor) { return runs.mix(donor, recip); },
         {"TREES.new", "EXTRA.new"}},
    };
    TempDir dir;
    FixedToday today;
    ToolRuns runs{{.clock = today}};
    const std::string input = dir.file("TREES.ITM");
    const std::string second = dir.file("EXTRA.ITM");
    for (const Tool& tool : tools) {
        std::vector<std::string> crLfMessages;
        std::vector<std::string> crLfOutputs;
        for (const Shape& shape : kShapes) {
            SCOPED_TRACE(std::string(tool.name) + ", " + shape.what);
            writeFile(input, shaped(tool.input, shape));
            writeFile(second, shaped(tool.second, shape));
            InputsUnchanged inputs({input, second});
            const std::vector<std::string> messages = tool.run(runs, input, second);
            EXPECT_TRUE(inputs.unchanged());
            std::vector<std::string> outputs;
            for (const std::string& name : tool.outputs)
                outputs.push_back(readFile(dir.file(name)));
            if (crLfOutputs.empty()) {
                // The run worked: its closing message is all it showed.
                EXPECT_EQ(messages.size(), 1u);
                EXPECT_EQ(messages.front().rfind("Your output file", 0), 0u) << messages.front();
                crLfMessages = messages;
                crLfOutputs = outputs;
                continue;
            }
            EXPECT_EQ(messages, crLfMessages);
            for (std::size_t i = 0; i < outputs.size(); ++i)
                EXPECT_TRUE(sameBytes(shape.lfOutput ? lfEnds(crLfOutputs[i]) : crLfOutputs[i], outputs[i]))
                    << tool.outputs[i];
        }
    }
}

// What the CR LF runs above write, for the tools that copy items.
TEST(LineEnds, CrLfInputsGiveTheirCrLfOutputs)
{
    TempDir dir;
    ToolRuns runs;
    const std::string items = dir.file("TREES.ITM");
    writeFile(items, crlfLines(itemsFile(1, 1)));
    ASSERT_EQ(runs.pickTyped(items, {"3999-4000 1", "2 17"}),
              std::vector<std::string>{"Your output file is:  " + dir.file("Pikitems")});
    std::vector<std::string> picked = {"", "*SHOW:  Selected items.", "", "*ITEM DESCRIPTIONS", ""};
    for (const int n : {3999, 4000, 1, 2, 17})
        for (const std::string& line : {itemLine(n), "description of " + std::to_string(n), std::string()})
            picked.push_back(line);
    EXPECT_TRUE(sameBytes(crlfLines(picked), readFile(dir.file("Pikitems"))));

    const std::string donor = dir.file("EXTRA.ITM");
    writeFile(items, crlfLines({"*SHOW: Trees", itemLine(1), "recipient 1", itemLine(3), "recipient 3"}));
    writeFile(donor, crlfLines({"*SHOW: Extra", itemLine(2), "donor 2", itemLine(3), "donor 3"}));
    runs.mix(donor, items);
    EXPECT_TRUE(sameBytes(crlfLines({"*SHOW: Trees", itemLine(1), "recipient 1", itemLine(2), "donor 2", itemLine(3),
                                     "donor 3"}),
                          readFile(dir.file("TREES.new"))));
    EXPECT_TRUE(sameBytes(crlfLines({"*SHOW: Extra"}), readFile(dir.file("EXTRA.new"))));
}

} // namespace
} // namespace ombrix::test

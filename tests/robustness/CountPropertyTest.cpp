#include <gtest/gtest.h>

#include "core/common/ChannelTable.h"
#include "core/common/RunContext.h"
#include "core/names/NamesList.h"
#include "support/InputsUnchanged.h"
#include "support/ReferenceLines.h"
#include "support/TestSupport.h"
#include "core/twocol/TwoColPages.h"

#include <functional>
#include <random>

namespace ombrix::test {
namespace {

// A random input file: lines of words (some with blanks, marks or bytes from
// the upper half of the code page) with blanks around them, a third of them
// marked lines ("#" for an item line, "~" for a name line), ended by CR LF,
// CR alone, LF alone or nothing.
std::string randomLines(std::mt19937& random, char mark)
{
    auto pick = [&random](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    const char* const words[] = {"Aaa", "bbb", "A.", "<x y>", "\"Q", "\xC9t\xE9", "c.d", "1", "(x)y"};
    auto someWords = [&](int most) {
        std::string text;
        for (int w = pick(most); w >= 0; --w)
            text += std::string(words[pick(9)]) + (w ? " " : "");
        return text;
    };
    const char* const ends[] = {"\r\n", "\r", "\n", "\r\n"};
    std::string bytes;
    const int lines = pick(60);
    for (int i = 0; i < lines; ++i) {
        std::string line(static_cast<std::size_t>(pick(3)), ' ');
        if (pick(3) == 0)
            line += mark == '#' ? "# " + someWords(4) + "/" : someWords(4) + " ~ " + someWords(3);
        else if (pick(4))
            line += someWords(5);
        line += std::string(static_cast<std::size_t>(pick(3)), ' ');
        bytes += line + (i + 1 < lines || pick(2) ? ends[pick(4)] : "");
    }
    return bytes;
}

std::string closingLine(const std::string& output) { return referenceLines(output).back(); }

struct CountingTool {
    const char* name;
    char mark;
    const char* output;
    // Runs the tool on the input with its settings from the random numbers;
    // gives the count it kept.
    std::function<int(RunContext&, const std::string& input, std::mt19937& random)> run;
};

// Names and TwoCol count exactly the marked lines there are, at any page
// size and in either of Names' formats, and leave their input as it was.
TEST(CountProperties, EveryMarkedLineIsCounted)
{
    const std::vector<CountingTool> tools = {
        {"Names", '#', "Names.txt",
         [](RunContext& context, const std::string& input, std::mt19937& random) {
             NamesList list;
             list.write(context, input, random() % 2 ? NamesList::StraightList : NamesList::TwoColumn,
                        static_cast<std::int16_t>(1 + random() % 100));
             return int{list.nameCount()};
         }},
        {"TwoCol", '~', "TwoCol.txt",
         [](RunContext& context, const std::string& input, std::mt19937& random) {
             TwoColPages report;
             report.writeHeading(context, input, "Heading", static_cast<std::int16_t>(1 + random() % 100));
             report.readNameLines();
             report.writeClosingLines();
             return int{report.nameCount()};
         }},
    };
    TempDir dir;
    FixedToday today;
    const std::string input = dir.file("input");
    for (const CountingTool& tool : tools) {
        for (unsigned seed = 1; seed <= 200; ++seed) {
            SCOPED_TRACE(std::string(tool.name) + ", seed " + std::to_string(seed));
            std::mt19937 random(seed);
            const std::string bytes = randomLines(random, tool.mark);
            int marked = 0;
            for (const std::string& line : referenceLines(bytes))
                marked += line.find(tool.mark) != std::string::npos;
            writeFile(input, bytes);
            InputsUnchanged inputs({input});
            RunContext context(RunMachine{.clock = today});
            EXPECT_EQ(tool.run(context, input, random), marked);
            context.channels().putOutputsInPlace();
            context.channels().closeAll();
            EXPECT_EQ(closingLine(readFile(dir.file(tool.output))),
                      "Number of names =   " + std::to_string(marked) + " ");
            EXPECT_TRUE(inputs.unchanged());
        }
    }
}

} // namespace
} // namespace ombrix::test

/*
 * Holds a table of text-file tools and the helpers to feed and check them. Each entry carries
 * functions that make the tool's input text, run it through ToolRuns and build the messages
 * expected of a success or a failure. A caller has writeInputs create the inputs, hands the
 * returned paths to the entry's run in the same order, and compares the messages with
 * reportMatches. A failure message may hold kAnyLine where the text depends on how far the run
 * got, so plain equality is not enough there.
 */
#include "support/ChannelTools.h"

#include "core/common/Failure.h"
#include "support/TestSupport.h"

#include <cstdio>

namespace ombrix::test {

namespace {

// Formats each number from 1 to n and joins the pieces; n of 0 gives an empty string. The format
// must take exactly one int, and a piece longer than 63 characters would lose its end, line break
// included. With %05d the names also sort in number order up to 99999.
std::string numbered(const char* format, int n)
{
    std::string lines;
    char line[64];
    for (int i = 1; i <= n; ++i) {
        std::snprintf(line, sizeof line, format, i);
        lines += line;
    }
    return lines;
}

// Swaps the file name at the end of a typed path: "/t/items" with "Names.txt" gives
// "/t/Names.txt". Without a slash, npos + 1 wraps to 0 and the bare name comes back.
std::string sibling(const std::string& typed, const std::string& name)
{
    return typed.substr(0, typed.find_last_of('/') + 1) + name;
}

} // namespace

const std::vector<ChannelTool>& channelTools()
{
    // Built on the first call and kept, so references to entries stay valid between calls.
    static const std::vector<ChannelTool> tools = {
        {"Names", {"items"}, {"Names.txt"}, 1,
         [](int, int n) { return "Heading\r\n" + numbered("# Aaa b%05d ccc/\r\n", n); },
         [](ToolRuns& runs, const ChannelTool::Paths& typed) { return runs.names(typed[0], true); },
         [](const ChannelTool::Paths& typed) {
             return std::vector<std::string>{"Your output file is: " + sibling(typed[0], "Names.txt")};
         },
         [](int kind, const std::string& at) {
             if (kind == ErrorKind::FileNotFound || kind == ErrorKind::PathNotFound)
                 return std::vector<std::string>{"\a", "I cannot find input file " + at};
             return errorReport(kind);
         }},
        {"TwoCol", {"report"}, {"TwoCol.txt"}, 1,
         [](int, int n) { return "Report\r\n" + numbered("Aaa b%05d ~ text\r\n", n); },
         [](ToolRuns& runs, const ChannelTool::Paths& typed) { return runs.twoCol(typed[0]); },
         [](const ChannelTool::Paths& typed) {
             return std::vector<std::string>{"Your output file is: " + sibling(typed[0], "TwoCol.txt")};
         },
         [](int kind, const std::string& at) {
             // Unlike Names, only a missing file gets the message with the path here. A missing
             // folder falls through to the numbered report, whose last name depends on how far the
             // run had read.
             if (kind == ErrorKind::FileNotFound)
                 return std::vector<std::string>{"\a", "I cannot find input file " + at};
             return std::vector<std::string>{"\a", "Error number   " + std::to_string(kind) + "\r\nLast name read:  " +
                                                        kAnyLine + "\r\nTry shortening next line"};
         }},
        {"Mix", {"donor", "recip"}, {"donor.new", "recip.new"}, 2,
         [](int i, int n) {
             // The donor's names start with b and the recipient's with c, so no name is in both
             // files.
             return i == 0 ? "*SHOW: Extra\r\n" + numbered("# Aaa b%05d/\r\ndonor\r\n", n)
                           : "*SHOW: Trees\r\n" + numbered("# Aaa c%05d/\r\nrecipient\r\n", n);
         },
         [](ToolRuns& runs, const ChannelTool::Paths& typed) { return runs.mix(typed[0], typed[1]); },
         [](const ChannelTool::Paths& typed) {
             // The recipient's output is named first, although the donor is typed first.
             return std::vector<std::string>{"Your output files are " + sibling(typed[1], "recip.new") + " and " +
                                             sibling(typed[0], "donor.new")};
         },
         [](int kind, const std::string&) {
             if (kind == ErrorKind::BadFileName || kind == ErrorKind::FileNotFound || kind == ErrorKind::PathNotFound)
                 return std::vector<std::string>{"\a", "I cannot find an input file"};
             return errorReport(kind);
         }},
        // Pikitems is made before the numbers file is opened.
        {"Pick", {"items", "numbers"}, {"Pikitems"}, 1,
         [](int i, int n) {
             // The range 1-n takes one line whatever n is; the n remark lines are what make the
             // numbers file grow with n.
             return i == 0 ? "Heading\r\n" + numbered("# Aaa b%05d/\r\ndescription\r\n", n)
                           : "Numbers\r\n1-" + std::to_string(n) + "\r\n" + numbered("remark %05d passed over\r\n", n);
         },
         [](ToolRuns& runs, const ChannelTool::Paths& typed) { return runs.pickFromFile(typed[0], typed[1]); },
         [](const ChannelTool::Paths& typed) {
             return std::vector<std::string>{"Your output file is:  " + sibling(typed[0], "Pikitems")};
         },
         [](int kind, const std::string& at) {
             if (kind == ErrorKind::FileNotFound || kind == ErrorKind::PathNotFound)
                 return std::vector<std::string>{"\a", "I cannot find " + at};
             return errorReport(kind);
         }},
    };
    return tools;
}

::testing::AssertionResult reportMatches(const std::vector<std::string>& expected,
                                         const std::vector<std::string>& actual)
{
    bool same = expected.size() == actual.size();
    // The sizes are compared first and the loop ends at the first difference, so actual[i] is
    // always in range.
    for (std::size_t i = 0; same && i < expected.size(); ++i) {
        // Only the first placeholder in a message is a wildcard; a second one would be compared as
        // plain text.
        const std::size_t any = expected[i].find(kAnyLine);
        if (any == std::string::npos) {
            same = expected[i] == actual[i];
            continue;
        }
        const std::string before = expected[i].substr(0, any);
        const std::string after = expected[i].substr(any + std::string(kAnyLine).size());
        // The length test must come first. It keeps before and after from sharing characters, as
        // "ab" and "bc" would in "abc", and keeps the subtraction below from wrapping around. The
        // text between them may be empty but may not hold a line break.
        same = actual[i].size() >= before.size() + after.size() && actual[i].starts_with(before)
            && actual[i].ends_with(after)
            && actual[i].substr(before.size(), actual[i].size() - before.size() - after.size()).find_first_of("\r\n")
                == std::string::npos;
    }
    if (same)
        return ::testing::AssertionSuccess();
    auto shown = [](const std::vector<std::string>& messages) {
        std::string text;
        for (const std::string& message : messages)
            text += "\n  \"" + escaped(message) + "\"";
        return text;
    };
    return ::testing::AssertionFailure() << "expected" << shown(expected) << "\ngot" << shown(actual);
}

// The paths come back in the order of tool.inputs, which is the order the run functions index them
// in.
ChannelTool::Paths writeInputs(const ChannelTool& tool, const std::string& folder, int n)
{
    ChannelTool::Paths paths;
    for (std::size_t i = 0; i < tool.inputs.size(); ++i) {
        paths.push_back(folder + "/" + tool.inputs[i]);
        writeFile(paths.back(), tool.input(static_cast<int>(i), n));
    }
    return paths;
}

} // namespace ombrix::test

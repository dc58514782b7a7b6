#include "core/common/ChannelTable.h"
#include "core/common/Failure.h"
#include "core/common/SystemCalls.h"
#include "support/FaultySystemCalls.h"
#include "support/ReferenceLines.h"
#include "support/TestSupport.h"
#include "support/NextLine.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace ombrix;
using namespace ombrix::test;

namespace {

std::vector<std::string> readAllLines(const std::string& path)
{
    ChannelTable channels(SystemCalls::real());
    channels.openInput(1, path);
    std::vector<std::string> lines;
    while (!channels.atEnd(1))
        lines.push_back(nextLine(channels, 1));
    return lines;
}

// The same lines, read as views.
std::vector<std::string> readAllLineViews(const std::string& path)
{
    ChannelTable channels(SystemCalls::real());
    channels.openInput(1, path);
    std::vector<std::string> lines;
    std::string storage;
    std::string_view line;
    while (channels.readLineView(1, line, storage))
        lines.emplace_back(line);
    EXPECT_TRUE(channels.atEnd(1));
    return lines;
}

// A line as a read keeps it: a line longer than kKeptLine as its first and its
// last kKeptLine / 2 bytes (for text with no UTF-8 character at the seam).
std::string kept(const std::string& line)
{
    constexpr std::size_t half = InputChannel::kKeptLine / 2;
    return line.size() <= InputChannel::kKeptLine ? line : line.substr(0, half) + line.substr(line.size() - half);
}

std::vector<std::string> keptLines(const std::string& bytes)
{
    std::vector<std::string> lines = referenceLines(bytes);
    for (std::string& line : lines)
        line = kept(line);
    return lines;
}

} // namespace

TEST(ChannelTable, LineRules)
{
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},            // a last line without an end is still read
        {"a\rb\r", {"a", "b"}},            // CR alone ends a line
        {"a\nb\n", {"a", "b"}},            // LF alone ends a line
        {"a\nb", {"a", "b"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"\n", {""}},
        {"a\r\n\r\n", {"a", ""}},          // a final line end adds no line
        {"\r\n", {""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},         // LF CR is two line ends
        {"x\n\r\ny", {"x", "", "y"}},
        {"a\nb\r\nc\rd", {"a", "b", "c", "d"}}, // every kind in one file
        {std::string("n\0l\r\n", 5), {std::string("n\0l", 3)}},
        {"\xE9t\xE9\r\n", {"\xE9t\xE9"}},  // bytes kept as read
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(escaped(c.bytes));
        writeFile(dir.file("in"), c.bytes);
        EXPECT_EQ(readAllLines(dir.file("in")), c.lines);
        EXPECT_EQ(readAllLineViews(dir.file("in")), c.lines);
    }
}

TEST(ChannelTable, LinesLongerThanTheReadBufferAndLineEndsAcrossIt)
{
    TempDir dir;
    const std::string longLine = patterned(300000);
    // The CR LF of the first line falls on the boundary of a 128 KiB block.
    const std::string first(128 * 1024 - 1, 'a');
    // As long as a read keeps whole, across the blocks.
    const std::string keptWhole = patterned(InputChannel::kKeptLine);
    writeFile(dir.file("in"), first + "\r\n" + longLine + "\r\n" + keptWhole + "\r\nend");
    const std::vector<std::string> expected{first, kept(longLine), keptWhole, "end"};
    EXPECT_EQ(readAllLines(dir.file("in")), expected);
    EXPECT_EQ(readAllLineViews(dir.file("in")), expected);
}

// The first line end of a file decides the line end of its outputs, and
// finding it out leaves the reading where it was.
TEST(ChannelTable, TheFirstLineEndMakesAnLfFile)
{
    const std::string longLine(300000, 'x');
    struct Case {
        const char* what;
        std::string bytes;
        LineEnd lineEnd;
    };
    const std::vector<Case> cases = {
        {"empty", "", LineEnd::CrLf},
        {"no line end", "a", LineEnd::CrLf},
        {"CR LF", "a\r\nb\n", LineEnd::CrLf},
        {"lone CR", "a\rb\n", LineEnd::CrLf},
        {"lone LF", "a\nb\r\n", LineEnd::Lf},
        {"an empty first line", "\nb\r\n", LineEnd::Lf},
        {"LF behind a line longer than a block", longLine + "\nb\r\n", LineEnd::Lf},
        {"CR LF behind a line longer than a block", longLine + "\r\nb\n", LineEnd::CrLf},
        {"one line longer than a block", longLine, LineEnd::CrLf},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(dir.file("in"), c.bytes);
        ChannelTable channels(SystemCalls::real());
        channels.openInput(1, dir.file("in"));
        EXPECT_EQ(channels.lineEnd(1), c.lineEnd);
        std::vector<std::string> lines;
        while (!channels.atEnd(1)) {
            lines.push_back(nextLine(channels, 1));
            // Asked again in the middle of the file, after a jump ahead.
            EXPECT_EQ(channels.lineEnd(1), c.lineEnd);
        }
        EXPECT_EQ(lines, keptLines(c.bytes));

        // Asked only once the first block has gone.
        ChannelTable late(SystemCalls::real());
        late.openInput(1, dir.file("in"));
        late.seekLine(1, c.bytes.size() / 2 + 1);
        EXPECT_EQ(late.lineEnd(1), c.lineEnd);
        EXPECT_EQ(late.linePosition(1), c.bytes.size() / 2 + 1);
    }
}

TEST(ChannelTable, WritesItsLineEndsAndReadingPastTheEndFails)
{
    TempDir dir;
    {
        ChannelTable channels(SystemCalls::real());
        channels.openOutput(2, dir.file("out"));
        channels.openOutput(3, dir.file("lf"), LineEnd::Lf);
        for (const char* line : {"one", "", "\f"}) {
            channels.writeLine(2, line);
            channels.writeLine(3, line);
        }
        channels.putOutputsInPlace();
    }
    EXPECT_BYTES_EQ(crlfLines({"one", "", "\f"}), readFile(dir.file("out")));
    EXPECT_BYTES_EQ("one\n\n\f\n", readFile(dir.file("lf")));

    ChannelTable channels(SystemCalls::real());
    channels.openInput(1, dir.file("out"));
    for (int i = 0; i < 3; ++i)
        nextLine(channels, 1);
    EXPECT_TRUE(channels.atEnd(1));
    EXPECT_EQ(failureKind([&] { nextLine(channels, 1); }), ErrorKind::InputPastEnd);
}

TEST(ChannelTable, PositionsRewindAndSeek)
{
    TempDir dir;
    writeFile(dir.file("in"), "head\r\n# one/\r\ntext\r\n# two/");
    ChannelTable channels(SystemCalls::real());
    channels.openInput(1, dir.file("in"));
    nextLine(channels, 1);
    const auto second = channels.linePosition(1);
    EXPECT_EQ(nextLine(channels, 1), "# one/");
    nextLine(channels, 1);
    EXPECT_EQ(nextLine(channels, 1), "# two/");
    EXPECT_TRUE(channels.atEnd(1));
    channels.seekLine(1, second);
    EXPECT_EQ(nextLine(channels, 1), "# one/");
    channels.rewind(1);
    EXPECT_EQ(nextLine(channels, 1), "head");
}

TEST(ChannelTable, AFileOpenOnAnotherChannelIsNeverOpenedForOutput)
{
    TempDir dir;
    writeFile(dir.file("Names.txt"), "keep me\r\n");
    ChannelTable channels(SystemCalls::real());
    channels.openInput(1, dir.file("Names.txt"));
    EXPECT_EQ(failureKind([&] { channels.openOutput(2, dir.file("Names.txt")); }), ErrorKind::FileAlreadyOpen);
    // The same file through another spelling of its path.
    EXPECT_EQ(failureKind([&] { channels.openOutput(2, dir.path() + "/./Names.txt"); }), ErrorKind::FileAlreadyOpen);
    EXPECT_FALSE(channels.isOpen(2));
    channels.closeAll();
    EXPECT_BYTES_EQ("keep me\r\n", readFile(dir.file("Names.txt")));

    // Reading one file on two channels is fine; a channel in use is not.
    channels.openInput(1, dir.file("Names.txt"));
    channels.openInput(2, dir.file("Names.txt"));
    EXPECT_EQ(failureKind([&] { channels.openInput(1, dir.file("Names.txt")); }), ErrorKind::FileAlreadyOpen);

    // Two outputs under one name, not there yet, however it is spelt: the
    // second is refused.
    channels.openOutput(3, dir.file("out.new"));
    EXPECT_EQ(failureKind([&] { channels.openOutput(4, dir.file("out.new")); }), ErrorKind::FileAlreadyOpen);
    EXPECT_EQ(failureKind([&] { channels.openOutput(4, dir.path() + "/./out.new"); }), ErrorKind::FileAlreadyOpen);
    channels.openOutput(4, dir.file("other.new"));
}

// An output is written to a hidden temporary file beside it and takes the
// place of an earlier file of its name only when it is put in place; one
// closed before that leaves the earlier file and nothing else.
// While the output is written it has no name at all where the file system
// can make such a file, and a hidden one carrying the process id where it
// cannot; either way nothing is left once the channel is closed.
TEST(ChannelTable, AnOutputTakesItsPlaceOnlyWhenPutThere)
{
    for (const bool unnamed : {true, false}) {
        for (const bool putInPlace : {true, false}) {
            SCOPED_TRACE(std::string(unnamed ? "unnamed, " : "named, ") + (putInPlace ? "put in place" : "closed"));
            TempDir dir;
            FaultySystemCalls calls;
            if (!unnamed)
                calls.refuseUnnamed();
            writeFile(dir.file("Names.txt"), "an earlier list\r\n");
            ChannelTable channels(calls);
            channels.openOutput(2, dir.file("Names.txt"));
            channels.writeLine(2, "new");
            channels.flushAll();
            const std::vector<std::string> during = filesIn(dir.path());
            ASSERT_EQ(during.size(), unnamed ? 1u : 2u);
            if (!unnamed) {
                EXPECT_EQ(during[0].rfind(".ombrix-" + std::to_string(::getpid()) + "-", 0), 0u) << during[0];
            }
            EXPECT_EQ(during.back(), "Names.txt");
            EXPECT_BYTES_EQ("an earlier list\r\n", readFile(dir.file("Names.txt")));
            if (putInPlace)
                channels.putOutputsInPlace();
            channels.closeAll();
            EXPECT_BYTES_EQ(putInPlace ? "new\r\n" : "an earlier list\r\n", readFile(dir.file("Names.txt")));
            EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"Names.txt"});
        }
    }
}

// The file put in place keeps the permissions of the earlier one, or gets
// those of a new file (the umask) where there was none; while it is written
// only its owner may read it. One that no one may write stays, and the run
// fails at once, before anything is created.
TEST(ChannelTable, AnOutputKeepsTheEarlierModeAndAReadOnlyOneStays)
{
    const mode_t umaskBefore = ::umask(027);
    struct Case {
        const char* name;
        mode_t earlier;  // 0: no earlier file
        mode_t after;
    };
    for (const Case& c : {Case{"new file", 0, 0640}, Case{"private", 0600, 0600}, Case{"shared", 0666, 0666},
                          Case{"others read", 0604, 0604}}) {
        for (const bool unnamed : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (unnamed ? ", unnamed" : ", named"));
            TempDir dir;
            FaultySystemCalls calls;
            if (!unnamed)
                calls.refuseUnnamed();
            if (c.earlier) {
                writeFile(dir.file("out"), "earlier\r\n");
                ::chmod(dir.file("out").c_str(), c.earlier);
            }
            ChannelTable channels(calls);
            channels.openOutput(2, dir.file("out"));
            channels.writeLine(2, "new");
            channels.flushAll();
            if (!unnamed) {
                struct stat during;
                ASSERT_EQ(::stat((dir.path() + "/" + filesIn(dir.path()).front()).c_str(), &during), 0);
                EXPECT_EQ(during.st_mode & 07777, 0600u);
            }
            channels.putOutputsInPlace();
            struct stat info;
            ASSERT_EQ(::stat(dir.file("out").c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, c.after);
            EXPECT_BYTES_EQ("new\r\n", readFile(dir.file("out")));
        }
    }
    ::umask(umaskBefore);

    TempDir dir;
    writeFile(dir.file("out"), "new\r\n");
    ::chmod(dir.file("out").c_str(), 0444);
    ChannelTable channels(SystemCalls::real());
    EXPECT_EQ(failureKind([&] { channels.openOutput(2, dir.file("out")); }), ErrorKind::PathFileAccess);
    EXPECT_FALSE(channels.isOpen(2));
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"out"});
    EXPECT_BYTES_EQ("new\r\n", readFile(dir.file("out")));
}

TEST(ChannelTable, OpeningFailuresGiveTheirKinds)
{
    TempDir dir;
    writeFile(dir.file("plain"), "x");
    ::mkfifo(dir.file("fifo").c_str(), 0600);
    struct Case {
        std::string path;
        bool forOutput;
        int kind;
    };
    const std::vector<Case> cases = {
        {dir.file("missing"), false, ErrorKind::FileNotFound},
        {dir.file("no/such/file"), false, ErrorKind::PathNotFound},
        {dir.file("no/such/file"), true, ErrorKind::PathNotFound},
        {dir.file("plain/below"), false, ErrorKind::PathNotFound},
        {dir.path(), false, ErrorKind::PathFileAccess},
        {dir.path(), true, ErrorKind::PathFileAccess},
        {"C:\\", false, ErrorKind::PathFileAccess},
        {dir.file("fifo"), false, ErrorKind::PathFileAccess},
        {dir.file("fifo"), true, ErrorKind::PathFileAccess},
        {"/dev/zero", false, ErrorKind::PathFileAccess},
        {"/dev/null", true, ErrorKind::PathFileAccess},
        {dir.file("a*b"), false, ErrorKind::BadFileName},
        {dir.file("a?b"), true, ErrorKind::BadFileName},
        {dir.file(std::string(300, 'n')), false, ErrorKind::BadFileName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + (c.forOutput ? " for output" : " for input"));
        ChannelTable channels(SystemCalls::real());
        const int kind = failureKind([&] {
            if (c.forOutput)
                channels.openOutput(2, c.path);
            else
                channels.openInput(1, c.path);
        });
        EXPECT_EQ(kind, c.kind);
    }
}

TEST(ChannelTable, UnopenedChannelsAndClosing)
{
    ChannelTable channels(SystemCalls::real());
    EXPECT_EQ(failureKind([&] { nextLine(channels, 1); }), ErrorKind::BadFileName);
    EXPECT_EQ(failureKind([&] { channels.writeLine(2, "x"); }), ErrorKind::BadFileName);
    channels.close(1); // closing a closed channel does nothing
    channels.close(99);
    EXPECT_FALSE(channels.isOpen(1));
}

// Passing over lines to the next one that holds a mark gives the lines that
// reading line by line and testing each would give, also where lines and
// line ends straddle the reading blocks.
TEST(ChannelTable, ReadLineHoldingMatchesLineByLine)
{
    const std::size_t block = 128 * 1024;
    std::vector<std::string> inputs = {
        "",
        "#",
        "a\r\nb\r\n",
        "a\r\n# b\r\nc\r\n#d",
        "#\r\n#\r\n\r\n#",
        "x\n#\r\ny\r#\rz",
        "\r\n\n#\r\n",
        "a#b#c\r\nno\r\n",
    };
    // Lines up to exactly at bytes.
    auto fillerOf = [](const std::string& line, std::size_t at) {
        std::string filler;
        while (filler.size() < at)
            filler += line;
        filler.resize(at);
        return filler;
    };
    for (const std::size_t at : {block - 2, block - 1, block, block + 1}) {
        const std::string filler = fillerOf("description text\r\n", at);
        inputs.push_back(filler + "\r\n# item\r\nmore\r\n");
        inputs.push_back(filler + "\n# item\r\n");
        inputs.push_back(filler + "#\r\n");
        inputs.push_back(filler + "\r" + "\n" + "#");
        inputs.push_back(filler.substr(0, filler.size() - 1) + "\r\n\n#\r\n");
        inputs.push_back(filler);
        const std::string lf = fillerOf("description text\n", at);
        inputs.push_back(lf + "\n# item\nmore\n");
        inputs.push_back(lf + "#\n");
        inputs.push_back(lf + "\r\n#");
    }
    TempDir dir;
    for (const std::string& bytes : inputs) {
        SCOPED_TRACE("ending " + escaped(bytes.substr(bytes.size() > 40 ? bytes.size() - 40 : 0)));
        writeFile(dir.file("in"), bytes);
        std::vector<std::string> expected;
        for (const std::string& line : readAllLines(dir.file("in")))
            if (line.find('#') != std::string::npos)
                expected.push_back(line);
        ChannelTable channels(SystemCalls::real());
        channels.openInput(1, dir.file("in"));
        std::vector<std::string> found;
        std::string line;
        while (channels.readLineHolding(1, '#', line))
            found.push_back(line);
        EXPECT_EQ(found, expected);
        EXPECT_TRUE(channels.atEnd(1));

        // The start given for each such line leads back to it.
        channels.rewind(1);
        unsigned long long start = 0;
        std::vector<std::string> foundAgain;
        while (channels.readLineHolding(1, '#', line, start)) {
            channels.seekLine(1, start);
            foundAgain.push_back(nextLine(channels, 1));
            EXPECT_EQ(foundAgain.back(), line);
        }
        EXPECT_EQ(foundAgain, expected);
    }
}

namespace {

// Passes every call on, noting the size of each write.
class WriteSizes : public SystemCalls {
public:
    long write(int fd, const void* buffer, unsigned long size) override
    {
        sizes.push_back(size);
        return SystemCalls::write(fd, buffer, size);
    }
    std::vector<unsigned long> sizes;
};

} // namespace

// Copying the lines in front of the next one that holds a mark writes what
// reading, testing and writing line by line writes, in writes of the same
// sizes (whole blocks, and what is left at the end), and finds the same lines.
TEST(ChannelTable, CopyLinesBeforeHoldingMatchesLineByLine)
{
    const std::size_t block = 128 * 1024;
    // An item of a CR LF file whose text holds an empty line ended by a lone
    // LF: copied into a CR LF output, that line end becomes CR LF too.
    std::vector<std::string> inputs = {"", "#", "a\r\nb", "a\r\n# b\r\nc\r\n#d", "#\r\n#\r\n\r\n#", "x\n#\r\ny\r#\rz",
                                       "# Abies alba/\r\n\nabc\r\n"};
    for (const std::size_t at : {block - 2, block - 1, block, block + 1}) {
        std::string filler;
        while (filler.size() < at)
            filler += "description\rtext\r\n";
        filler.resize(at);
        inputs.push_back(filler + "\r\n# item\r\nmore\r\n#\r\n" + filler);
        inputs.push_back(filler + "\n# item\r\n");
        inputs.push_back(filler + "\r" + "\n" + "#");
        inputs.push_back(filler);
        std::string crLf;
        for (int i = 0; crLf.size() < 3 * at; ++i)
            crLf += i % 97 == 0 ? "# item " + std::to_string(i) + "\r\n" : "text of line " + std::to_string(i) + "\r\n";
        inputs.push_back(crLf.substr(0, at) + "\r\n" + crLf);
        inputs.push_back(crLf.substr(0, at) + "\r" + crLf);
        const std::string lf = lfEnds(crLf);
        inputs.push_back(lf.substr(0, at) + "\n" + lf);
        inputs.push_back(lf.substr(0, at) + "\r\n" + lf);
        inputs.push_back(lf.substr(0, at) + "\r" + lf);
    }
    TempDir dir;
    for (const std::string& bytes : inputs)
    for (const LineEnd lineEnd : {LineEnd::CrLf, LineEnd::Lf}) {
        SCOPED_TRACE("ending " + escaped(bytes.substr(bytes.size() > 40 ? bytes.size() - 40 : 0)) +
                     (lineEnd == LineEnd::CrLf ? ", CR LF output" : ", LF output"));
        writeFile(dir.file("in"), bytes);
        std::vector<std::string> expectedFound;
        std::vector<unsigned long> expectedSizes;
        {
            WriteSizes writes;
            {
                ChannelTable channels(writes);
                channels.openInput(1, dir.file("in"));
                channels.openOutput(2, dir.file("expected"), lineEnd);
                while (!channels.atEnd(1)) {
                    const std::string line = nextLine(channels, 1);
                    if (line.find('#') != std::string::npos)
                        expectedFound.push_back(line);
                    else
                        channels.writeLine(2, line);
                }
                channels.putOutputsInPlace();
            }
            expectedSizes = writes.sizes;
        }
        std::vector<std::string> found;
        std::vector<unsigned long> copiedSizes;
        {
            WriteSizes writes;
            {
                ChannelTable channels(writes);
                channels.openInput(1, dir.file("in"));
                channels.openOutput(2, dir.file("copied"), lineEnd);
                std::string line;
                while (channels.copyLinesBeforeHolding(1, 2, '#', line))
                    found.push_back(line);
                EXPECT_TRUE(channels.atEnd(1));
                channels.putOutputsInPlace();
            }
            copiedSizes = writes.sizes;
        }
        EXPECT_EQ(found, expectedFound);
        EXPECT_EQ(copiedSizes, expectedSizes);
        // Every write but the last hands over one whole block.
        for (std::size_t i = 0; i + 1 < copiedSizes.size(); ++i)
            EXPECT_EQ(copiedSizes[i], block) << "write " << i;
        EXPECT_BYTES_EQ(readFile(dir.file("expected")), readFile(dir.file("copied")));
    }
}

// Jumps to line offsets, in any order and whether or not the line is still
// buffered, read the lines found there when the file was read through.
TEST(ChannelTable, JumpsToLineOffsetsInAnyOrder)
{
    std::string bytes;
    for (int i = 0; bytes.size() < 600 * 1024; ++i)
        bytes += "line " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 300), 'x') + (i % 7 ? "\r\n" : "\r");
    TempDir dir;
    writeFile(dir.file("in"), bytes);
    ChannelTable channels(SystemCalls::real());
    channels.openInput(1, dir.file("in"));
    std::vector<unsigned long long> offsets;
    std::vector<std::string> lines;
    while (!channels.atEnd(1)) {
        offsets.push_back(channels.linePosition(1));
        lines.push_back(nextLine(channels, 1));
    }
    std::vector<std::size_t> order;
    for (std::size_t i = lines.size(); i-- > 0;)
        order.push_back(i);
    for (std::size_t i = 0; i < lines.size(); i += 37)
        order.push_back(i);
    for (std::size_t i = 0; i < 500; ++i)
        order.push_back((i * 7919) % lines.size());
    for (const std::size_t i : order) {
        channels.seekLine(1, offsets[i]);
        ASSERT_EQ(channels.linePosition(1), offsets[i]);
        ASSERT_EQ(nextLine(channels, 1), lines[i]) << "line " << i;
        if (i + 1 < lines.size()) {
            ASSERT_EQ(nextLine(channels, 1), lines[i + 1]) << "line after " << i;
        }
    }
    channels.seekLine(1, bytes.size());
    EXPECT_TRUE(channels.atEnd(1));
    channels.rewind(1);
    EXPECT_EQ(nextLine(channels, 1), lines[0]);
}

// The line reader: a file reads as the same lines however the reads are cut,
// and read as views alike, every line starts where the one before it ended, a
// jump back reads a line again, and lines written come out with the line end
// that the file's first one decides. A UTF-8 byte-order mark at the start is
// not read as text.
#include "FuzzCheck.h"
#include "FuzzRuns.h"
#include "MemoryFiles.h"

#include "core/common/ChannelTable.h"
#include "core/common/Failure.h"
#include "support/ReferenceLines.h"
#include "support/NextLine.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace ombrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    fuzz::MemoryFiles files;
    // The first byte sets how many bytes one read hands out (0: all at once).
    files.setChunk(data[0] ? data[0] : size);
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    files.put("/in", bytes);
    // A UTF-8 byte-order mark is no part of the text.
    const std::size_t textStart = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    const std::vector<std::string> expected = test::referenceLines(bytes.substr(textStart));

    ChannelTable channels(files);
    // UTF-16 is refused when the file is opened, before a line is read.
    if (fuzz::isUtf16(bytes)) {
        try {
            channels.openInput(1, "/in");
        } catch (const Failure& failure) {
            FUZZ_CHECK(failure.text().starts_with("/in is UTF-16 text"));
            FUZZ_CHECK(!channels.isOpen(1) && files.openFiles() == 0);
            return 0;
        }
        FUZZ_CHECK(false);
    }
    channels.openInput(1, "/in");
    std::vector<unsigned long long> positions;
    std::string line;
    for (const std::string& want : expected) {
        FUZZ_CHECK(!channels.atEnd(1));
        const unsigned long long position = channels.linePosition(1);
        FUZZ_CHECK(bytes.compare(position, want.size(), want) == 0);
        channels.readLine(1, line);
        FUZZ_CHECK(line == want);
        positions.push_back(position);
    }
    FUZZ_CHECK(channels.atEnd(1));
    FUZZ_CHECK(channels.linePosition(1) == bytes.size());
    try {
        channels.readLine(1, line);
        FUZZ_CHECK(!"a read past the end must fail");
    } catch (const Failure& failure) {
        FUZZ_CHECK(failure.kind() == ErrorKind::InputPastEnd);
    }

    // Read again as views, from the start.
    channels.rewind(1);
    std::string_view view;
    for (const std::string& want : expected) {
        FUZZ_CHECK(channels.readLineView(1, view, line));
        FUZZ_CHECK(view == want);
    }
    FUZZ_CHECK(!channels.readLineView(1, view, line));

    for (std::size_t i : {std::size_t(0), expected.size() / 2, expected.size() - 1}) {
        if (i >= expected.size())
            continue;
        channels.seekLine(1, positions[i]);
        FUZZ_CHECK(nextLine(channels, 1) == expected[i]);
    }

    // The outputs of a file whose first line end is a lone LF end their
    // lines with LF, of any other with CR LF.
    const std::size_t firstEnd = bytes.find_first_of("\r\n");
    const bool lfFile = firstEnd != std::string::npos && bytes[firstEnd] == '\n';
    FUZZ_CHECK(channels.lineEnd(1) == (lfFile ? LineEnd::Lf : LineEnd::CrLf));
    channels.openOutput(2, "/out", channels.lineEnd(1));
    std::string written;
    for (const std::string& text : expected) {
        channels.writeLine(2, text);
        written += text + (lfFile ? "\n" : "\r\n");
    }
    channels.putOutputsInPlace();
    channels.closeAll();
    FUZZ_CHECK(files.get("/out") == written);
    FUZZ_CHECK(files.openFiles() == 0);
    return 0;
}

// Pick's lines of numbers: whatever a line holds, the items listed are the
// items copied, each whole, the numbers beyond the last item are answered as
// not found, and a line of digits, signs and blanks picks exactly the items
// its numbers and ranges name.
#include "FuzzCheck.h"
#include "MemoryFiles.h"

#include "core/common/ChannelTable.h"
#include "core/common/RunContext.h"
#include "core/common/Failure.h"
#include "core/common/Blanks.h"
#include "core/pick/PickReport.h"
#include "core/pick/PickSelection.h"
#include "support/ReferenceLines.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace ombrix;

namespace {

// The "/" stands in the file after the name, but the list entry that row() expects leaves it out.
std::string itemLines(int k) { return "# Item " + std::to_string(k) + "/\r\nabout " + std::to_string(k) + "\r\n"; }
std::string row(int k) { return padRight(" " + std::to_string(k), 8) + "Item " + std::to_string(k); }
std::string notFound(int k, int count)
{
    return "Item number " + std::to_string(k) + " not found.\r\nFile only contains " + std::to_string(count) +
           " items.";
}

struct Recorder : PickReport {
    std::vector<std::string> events;
    void addListEntry(std::string_view entry) override { events.emplace_back(entry); }
    void message(const RunMessage& message) override { events.push_back(message.text()); }
};

// The value of a number part made of signs and digits; nothing for one
// outside 16 bits.
std::optional<int> partValue(std::string_view part)
{
    // A part without digits stays 0, so "-5" reads as the range 0 to 5, and "5-" as 5 to 0, which
    // is improper.
    long value = 0;
    std::size_t i = 0;
    const bool negative = !part.empty() && part[0] == '-';
    if (!part.empty() && (part[0] == '-' || part[0] == '+'))
        ++i;
    // Stopping above 40000 keeps a long run of digits from overflowing value; by then the number
    // is outside 16 bits with either sign. The loop also stops at the first character that is not
    // a digit, so "5+3" gives 5.
    for (; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i)
        if ((value = value * 10 + (part[i] - '0')) > 40000)
            return std::nullopt;
    value = negative ? -value : value;
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<int>(value);
}

// What a line of digits, signs and blanks makes Pick show, in order; false
// when it ends in an overflow.
bool expectedEvents(std::string_view line, int count, std::vector<std::string>& events)
{
    while (!line.empty()) {
        const std::size_t blank = line.find(' ');
        const std::string_view token = line.substr(0, blank);
        line = blank == std::string_view::npos ? std::string_view() : trimLeadingBlanks(line.substr(blank + 1));
        const std::size_t minus = token.find('-');
        const std::optional<int> first = partValue(token.substr(0, minus));
        // Events of earlier tokens stay in the list: "1 99999" with one item gives the row of item
        // 1 and then the overflow.
        if (!first)
            return false;
        // The split is at the first "-", so a second one is the sign of the last number: "3--5"
        // runs from 3 to -5 and is improper.
        const std::optional<int> last = minus == std::string_view::npos ? first : partValue(token.substr(minus + 1));
        if (!last)
            return false;
        if (*first > *last) {
            events.push_back("Improper range:  " + std::string(token));
            // True, since this is no overflow; the rest of the line is dropped, as the selection
            // ends here.
            return true;
        }
        // Numbers below 1 are passed over without a message. With three items, "0-4" gives rows 1,
        // 2 and 3, then item 4 as not found.
        for (int k = std::max(*first, 1); k <= *last; ++k)
            events.push_back(k <= count ? row(k) : notFound(k, count));
    }
    return true;
}

} // namespace

// Byte 0 sets how many items the file holds (0 to 63), byte 1 the read chunk, and the rest is the
// lines of numbers. Expected events are gathered line by line beside the real selection and
// compared once both have stopped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int count = data[0] % 64;
    fuzz::MemoryFiles files;
    files.setChunk(data[1] ? data[1] : size);
    std::string items = "*HEADING\r\n";
    for (int k = 1; k <= count; ++k)
        items += itemLines(k);
    files.put("/f/items", items);
    const std::string input(reinterpret_cast<const char*>(data) + 2, size - 2);

    RunContext context(files.machine());
    ChannelTable& channels = context.channels();
    Recorder report;
    PickSelection selection(channels, report);
    selection.openItemsFile("/f/items");
    selection.writeHead();
    std::vector<std::string> expected;
    bool predictable = true;
    bool ended = false;
    for (const std::string& line : test::referenceLines(input)) {
        const std::string_view numbers = trimBlanks(line);
        // Once a line holds another character this stays false for the rest of the input:
        // expectedEvents is no longer called and the lists are not compared, but the checks on the
        // reported events and on Pikitems still apply.
        predictable = predictable && numbers.find_first_not_of("0123456789+- ") == std::string_view::npos;
        const bool overflows = predictable && !expectedEvents(numbers, count, expected);
        try {
            ended = !selection.takeNumberLine(numbers);
            FUZZ_CHECK(!overflows);
        } catch (const Failure& failure) {
            FUZZ_CHECK(failure.kind() == ErrorKind::Overflow);
            // Overflow is tied to the prediction both ways: a predicted one must throw, and a
            // predictable line may throw only then. Other lines are free to do either.
            FUZZ_CHECK(!predictable || overflows);
            ended = true;
        }
        if (ended)
            break;
    }
    channels.putOutputsInPlace();
    channels.closeAll();
    FUZZ_CHECK(files.openFiles() == 0);
    if (predictable)
        FUZZ_CHECK(report.events == expected);

    // The copy is rebuilt from the events reported, not from those expected, so it can be checked
    // for unpredictable lines too.
    std::string copied = "\r\n*SHOW:  Selected items.\r\n\r\n*ITEM DESCRIPTIONS\r\n\r\n";
    for (const std::string& event : report.events) {
        if (event.starts_with(" ")) {
            // The number fills the seven characters after the leading blank, so " 12     Item 12"
            // gives 12; comparing with row(k) then checks the whole entry.
            const int k = std::stoi(event.substr(1, 7));
            FUZZ_CHECK(k >= 1 && k <= count && event == row(k));
            copied += itemLines(k);
        } else if (event.starts_with("Item number ")) {
            const int k = std::stoi(event.substr(12));
            FUZZ_CHECK(k > count && event == notFound(k, count));
        } else {
            // Comparing addresses shows that this is the last event itself, not an earlier one
            // with the same text.
            FUZZ_CHECK(event.starts_with("Improper range:  ") && &event == &report.events.back());
        }
    }
    FUZZ_CHECK(files.get("/f/Pikitems") == copied);
    return 0;
}

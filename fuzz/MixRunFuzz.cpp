// A whole Mix run on any donor and recipient: when it reaches its closing
// message, the merged file holds the recipient's heading and every item of
// both inputs exactly once, except the recipient items that a donor item of
// the same name key replaced, one for each name listed as overwritten; the
// remainder file holds the donor's heading. Every other message before the
// last is an order warning, and the inputs are never changed.
#include "FuzzBytes.h"
#include "FuzzCheck.h"
#include "WholeRun.h"

#include "common/ChannelTable.h"
#include "common/Failure.h"
#include "common/TextRules.h"
#include "mix/MixReport.h"
#include "mix/MixRun.h"
#include "mix/NameKey.h"
#include "support/ReferenceLines.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace ombrix;

namespace {

using Lines = std::vector<std::string>;

struct Items {
    Lines heading;
    // Each item as its lines; an item runs from a line holding "#" up to the next one.
    std::vector<Lines> items;
};

Items itemsOf(const std::string& bytes)
{
    Items parts;
    for (const std::string& line : test::referenceLines(bytes)) {
        if (line.find('#') != std::string::npos)
            parts.items.emplace_back();
        (parts.items.empty() ? parts.heading : parts.items.back()).push_back(line);
    }
    return parts;
}

// The name key of an item line; empty for one that has none (a line left
// unkeyed because the run never had to compare it).
std::string keyOf(const std::string& itemLine)
{
    try {
        return makeNameKey(itemLine);
    } catch (const Failure&) {
        return {};
    }
}

class Merge : public fuzz::MessageRecord<MixReport> {
public:
    Lines overwritten;
    void addOverwritten(const std::string& nameKey) override { overwritten.push_back(nameKey); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzBytes bytes(data, size);
    const std::size_t chunk = bytes.byte();
    const std::string donor = bytes.part();
    const std::string recipient = bytes.rest();

    fuzz::WholeRun run(chunk ? chunk : size + 1);
    run.putInput("/f/EXTRA.ITM", donor);
    run.putInput("/f/TREES.ITM", recipient);
    ChannelTable channels;
    Merge report;
    const RunOutcome outcome = MixRun(channels, report).run({"/f/EXTRA.ITM", "/f/TREES.ITM"});
    run.checkEnd(outcome, report.messages);
    for (std::size_t i = 0; i + 1 < report.messages.size(); ++i) {
        const RunMessage& warning = report.messages[i];
        FUZZ_CHECK(warning.beepFirst && warning.text.find(" out of order in /f/") != std::string::npos);
    }
    const RunMessage& last = report.messages.back();
    if (outcome == RunOutcome::Failed) {
        FUZZ_CHECK(last.beepFirst);
        FUZZ_CHECK(last.text == "/f/EXTRA.ITM is empty" || last.text == errorNumberText(ErrorKind::InvalidArgument) ||
                   last.text == errorNumberText(ErrorKind::Overflow) ||
                   last.text == errorNumberText(ErrorKind::SubscriptOutOfRange));
        return 0;
    }
    FUZZ_CHECK(last.text == "Your output files are /f/TREES.new and /f/EXTRA.new");

    const Items given = itemsOf(donor);
    const Items taken = itemsOf(recipient);
    const Items merged = itemsOf(run.files().get("/f/TREES.new"));
    FUZZ_CHECK(merged.heading == taken.heading);
    FUZZ_CHECK(test::referenceLines(run.files().get("/f/EXTRA.new")) == given.heading);

    // Every donor item once; what is left are recipient items, each at most
    // as often as the recipient holds it.
    std::map<Lines, long> left;
    for (const Lines& item : merged.items)
        ++left[item];
    for (const Lines& item : given.items)
        FUZZ_CHECK(left[item]-- > 0);
    std::map<Lines, long> replaced;
    for (const Lines& item : taken.items)
        ++replaced[item];
    for (const auto& [item, count] : left) {
        FUZZ_CHECK(count >= 0 && replaced[item] >= count);
        replaced[item] -= count;
    }
    // The recipient items that are gone: one for each name listed, each with
    // the name key of a donor item.
    long gone = 0;
    for (const auto& [item, count] : replaced) {
        if (count == 0)
            continue;
        gone += count;
        const std::string key = keyOf(item.front());
        FUZZ_CHECK(std::any_of(given.items.begin(), given.items.end(),
                               [&](const Lines& d) { return keyOf(d.front()) == key; }));
    }
    FUZZ_CHECK(gone == static_cast<long>(report.overwritten.size()));
    return 0;
}

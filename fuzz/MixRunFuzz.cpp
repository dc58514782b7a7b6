// A whole Mix run on any donor and recipient: when it reaches its closing
// message, the merged file holds the recipient's heading and every item of
// both inputs exactly once, except the recipient items that a donor item of
// the same name key replaced, one for each name listed as overwritten; the
// remainder file holds the donor's heading. Every other message before the
// last is an order warning, and the inputs are never changed. The donor's
// items come out in the merged file's encoding; a donor that cannot be
// written in it is refused before anything is made. Killed at any call and
// run again, it leaves each earlier output whole or the complete new one, and
// the second run's outputs right.
#include "FuzzBytes.h"
#include "FuzzCheck.h"
#include "FuzzRuns.h"
#include "WholeRun.h"

#include "core/common/RunContext.h"
#include "core/common/Utf8Sequences.h"
#include "core/common/Failure.h"
#include "core/common/MessageCatalogue.h"
#include "core/mix/MixReport.h"
#include "core/mix/MixRun.h"
#include "core/mix/NameKey.h"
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

// The items of a text, each line converted from one encoding into another.
Items itemsOf(const std::string& text, TextEncoding from, TextEncoding to)
{
    Items parts;
    std::string converted;
    for (std::string line : test::referenceLines(text)) {
        if (convertText(line, from, to, converted))
            line = converted;
        if (line.find('#') != std::string::npos)
            parts.items.emplace_back();
        (parts.items.empty() ? parts.heading : parts.items.back()).push_back(line);
    }
    return parts;
}

// The name key of an item line; empty for one that has none (a line left
// unkeyed because the run never had to compare it).
std::string keyOf(const std::string& itemLine, TextEncoding encoding)
{
    try {
        return makeNameKey(itemLine, encoding);
    } catch (const Failure&) {
        return {};
    }
}

// The failure the merge must end in, followed step by step from the items:
// a donor without an item line is told as empty; an item line that the
// merge has to key and that yields no key fails with kind 5. Only the lines
// the merge compares are keyed: the first item line of each input, and then
// the next one of the input whose item was taken or replaced, while both
// have items left. Empty where the merge must succeed.
std::string expectedFailure(const Items& donor, const Items& recipient, TextEncoding encoding)
{
    if (donor.items.empty())
        return "/f/EXTRA.ITM is empty";
    const std::string noKey = errorNumberText(ErrorKind::InvalidArgument);
    std::size_t d = 0;
    std::size_t r = 0;
    std::string donorKey;
    std::string recipKey;
    const auto keyed = [&](const Items& in, std::size_t at, std::string& key) {
        if (at >= in.items.size())
            return true;
        try {
            key = makeNameKey(in.items[at].front(), encoding);
            return true;
        } catch (const Failure&) {
            return false;
        }
    };
    if (!keyed(donor, d, donorKey) || !keyed(recipient, r, recipKey))
        return noKey;
    while (d < donor.items.size() && r < recipient.items.size()) {
        if (donorKey == recipKey) {
            if (!keyed(recipient, ++r, recipKey))
                return noKey;
            if (r == recipient.items.size())
                break;
        }
        const bool donorFirst = compareNameKeys(donorKey, recipKey, encoding) <= 0;
        if (donorFirst ? !keyed(donor, ++d, donorKey) : !keyed(recipient, ++r, recipKey))
            return noKey;
    }
    return {};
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

    // Killed and run again, with earlier outputs of both names in place.
    fuzz::CrashThenRerun crash(chunk ? chunk : size + 1, fuzz::seedOf(data, size));
    crash.putInput("/f/EXTRA.ITM", donor);
    crash.putInput("/f/TREES.ITM", recipient);
    crash.putEarlierOutput("/f/EXTRA.new", "an earlier remainder\r\n");
    crash.putEarlierOutput("/f/TREES.new", "an earlier merged file\r\n");
    crash.check([](RunMachine machine) {
        RunContext context(machine);
        Merge report;
        MixRun(context, report).run({"/f/EXTRA.ITM", "/f/TREES.ITM"});
        return report.messages;
    });

    fuzz::WholeRun run(chunk ? chunk : size + 1);
    run.putInput("/f/EXTRA.ITM", donor);
    run.putInput("/f/TREES.ITM", recipient);
    RunContext context(run.files().machine());
    Merge report;
    const RunOutcome outcome = MixRun(context, report).run({"/f/EXTRA.ITM", "/f/TREES.ITM"});
    run.checkEnd(outcome, report.messages);
    for (std::size_t i = 0; i + 1 < report.messages.size(); ++i) {
        const RunMessage& warning = report.messages[i];
        FUZZ_CHECK(warning.beepFirst && warning.text().find(" out of order in /f/") != std::string::npos);
    }
    const RunMessage& last = report.messages.back();
    if (fuzz::isUtf16(donor) || fuzz::isUtf16(recipient)) {
        const char* refused = fuzz::isUtf16(donor) ? "/f/EXTRA.ITM" : "/f/TREES.ITM";
        FUZZ_CHECK(outcome == RunOutcome::Failed && report.messages.size() == 1 && fuzz::isUtf16Refusal(last, refused));
        FUZZ_CHECK(run.files().get("/f/TREES.new").empty() && run.files().get("/f/EXTRA.new").empty());
        return 0;
    }
    const TextForm donorForm = fuzz::formOf(donor);
    const TextForm recipForm = fuzz::formOf(recipient);
    // A recipient of plain ASCII takes the donor's encoding.
    const TextEncoding mergedEncoding =
        recipForm.plainAscii && !recipForm.byteOrderMark ? donorForm.encoding : recipForm.encoding;
    std::string donorIn1252;
    const bool donorFits = donorForm.encoding == TextEncoding::Windows1252 ||
                           convertText(fuzz::textOf(donor), TextEncoding::Utf8, TextEncoding::Windows1252, donorIn1252);
    if (mergedEncoding == TextEncoding::Windows1252 && !donorFits) {
        FUZZ_CHECK(outcome == RunOutcome::Failed && report.messages.size() == 1 && !last.beepFirst);
        // The refusal names the line and the character, or the stray byte.
        FUZZ_CHECK(last.text().find("/f/EXTRA.ITM is UTF-8 and holds ") == 0);
        FUZZ_CHECK(last.text().find(" on line ") != std::string::npos);
        FUZZ_CHECK(last.text().ends_with(": it cannot be mixed into /f/TREES.ITM, which is Windows-1252"));
        FUZZ_CHECK(run.files().get("/f/TREES.new").empty() && run.files().get("/f/EXTRA.new").empty());
        return 0;
    }
    // The inputs as the program reads them, without their byte-order marks.
    const Items given = itemsOf(fuzz::textOf(donor), donorForm.encoding, mergedEncoding);
    const Items taken = itemsOf(fuzz::textOf(recipient), recipForm.encoding, recipForm.encoding);
    const std::string failure = expectedFailure(given, taken, mergedEncoding);
    FUZZ_CHECK((outcome == RunOutcome::Failed) == !failure.empty());
    if (outcome == RunOutcome::Failed) {
        FUZZ_CHECK(last.beepFirst && last.text() == failure);
        return 0;
    }
    FUZZ_CHECK(last.text() == "Your output files are /f/TREES.new and /f/EXTRA.new");

    // Each output starts with a byte-order mark when the input that decides
    // it did.
    std::string mergedFile = run.files().get("/f/TREES.new");
    std::string remainderFile = run.files().get("/f/EXTRA.new");
    for (auto [file, marked] : {std::pair{&mergedFile, recipForm.byteOrderMark}, std::pair{&remainderFile,
                                                                                            donorForm.byteOrderMark}}) {
        if (!marked)
            continue;
        FUZZ_CHECK(file->starts_with(kUtf8ByteOrderMark));
        file->erase(0, kUtf8ByteOrderMark.size());
    }
    // Each output has the line ends of the input it follows.
    fuzz::writtenLines(mergedFile, recipient);
    fuzz::writtenLines(remainderFile, donor);
    const Items merged = itemsOf(mergedFile, mergedEncoding, mergedEncoding);
    FUZZ_CHECK(merged.heading == taken.heading);
    FUZZ_CHECK(test::referenceLines(remainderFile) ==
               itemsOf(fuzz::textOf(donor), donorForm.encoding, donorForm.encoding).heading);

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
        const std::string key = keyOf(item.front(), mergedEncoding);
        FUZZ_CHECK(std::any_of(given.items.begin(), given.items.end(),
                               [&](const Lines& d) { return keyOf(d.front(), mergedEncoding) == key; }));
    }
    FUZZ_CHECK(gone == static_cast<long>(report.overwritten.size()));
    // The list shows text: a stray byte as U+FFFD.
    for (const std::string& name : report.overwritten)
        FUZZ_CHECK(isWellFormedUtf8(name));
    return 0;
}

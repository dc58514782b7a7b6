// A whole Pick selection on any Items file, typed line by line and then
// Finish, or read from a numbers file: Pikitems holds exactly the items asked
// for that exist, each whole and in the order asked, every number past the
// last item is told as not found, an improper range ends the selection, and
// the inputs are never changed. Killed at any call and run again, it leaves
// an earlier Pikitems whole or the complete new one, and the second run's
// right.
#include "FuzzBytes.h"
#include "FuzzCheck.h"
#include "FuzzRuns.h"
#include "WholeRun.h"

#include "core/common/RunContext.h"
#include "core/common/Utf8Sequences.h"
#include "core/common/CharacterRules.h"
#include "core/common/Failure.h"
#include "core/common/Blanks.h"
#include "core/common/MessageCatalogue.h"
#include "core/pick/PickReport.h"
#include "core/pick/PickRun.h"
#include "support/ReferenceLines.h"

#include <string>
#include <vector>

using namespace ombrix;

namespace {

using Lines = std::vector<std::string>;

class Selection : public fuzz::MessageRecord<PickReport> {
public:
    Lines rows;
    void addListEntry(std::string_view entry) override { rows.emplace_back(entry); }
};

// The items of a file, each as its lines: an item runs from a line holding
// "#" up to the next such line.
std::vector<Lines> itemsOf(const std::string& file)
{
    std::vector<Lines> items;
    for (const std::string& line : test::referenceLines(file)) {
        if (line.find('#') != std::string::npos)
            items.emplace_back();
        if (!items.empty())
            items.back().push_back(line);
    }
    return items;
}

// Lines of numbers and ranges from 0 to 63, made of the input's bytes.
Lines numberLines(fuzz::FuzzBytes& bytes)
{
    Lines lines;
    const int count = bytes.byte() % 6;
    for (int i = 0; i < count && bytes.left() > 0; ++i) {
        std::string line;
        const int tokens = bytes.byte() % 5;
        for (int t = 0; t < tokens; ++t) {
            const std::uint8_t b = bytes.byte();
            if (!line.empty())
                line += (b & 0x40) ? "  " : " ";
            line += std::to_string(b & 0x3f);
            if (b & 0x80)
                line += "-" + std::to_string(bytes.byte() & 0x3f);
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzBytes bytes(data, size);
    const bool fromFile = bytes.byte() & 1;
    const std::size_t chunk = bytes.byte();
    const Lines lines = numberLines(bytes);
    const std::string items = bytes.rest();

    std::string numbers;
    for (const std::string& line : lines)
        numbers += line + "\r\n";
    const auto pickOnce = [&](RunMachine machine) {
        Selection report;
        PickRun pick(RunContext(machine), report);
        fromFile ? pick.runNumbersFile("/f/items", "/f/numbers") : pick.runKeyboard("/f/items", lines);
        return report.messages;
    };
    // Killed and run again, with an earlier Pikitems in place.
    fuzz::CrashThenRerun crash(chunk ? chunk : items.size() + 1, fuzz::seedOf(data, size));
    crash.putInput("/f/items", items);
    if (fromFile)
        crash.putInput("/f/numbers", numbers);
    crash.putEarlierOutput("/f/Pikitems", "an earlier selection\r\n");
    crash.check(pickOnce);

    fuzz::WholeRun run(chunk ? chunk : items.size() + 1);
    run.putInput("/f/items", items);
    if (fromFile)
        run.putInput("/f/numbers", numbers);

    Selection report;
    PickRun pick(RunContext(run.files().machine()), report);
    const RunOutcome outcome =
        fromFile ? pick.runNumbersFile("/f/items", "/f/numbers") : pick.runKeyboard("/f/items", lines);
    run.checkEnd(outcome, report.messages);
    // The Items file is opened at the first line taken.
    if (fuzz::isUtf16(items) && (fromFile || !lines.empty())) {
        FUZZ_CHECK(outcome == RunOutcome::Failed && report.messages.size() == 1 &&
                   fuzz::isUtf16Refusal(report.messages.back(), "/f/items"));
        FUZZ_CHECK(run.files().get("/f/Pikitems").empty());
        return 0;
    }

    // What the selection must have done, number by number, in characters of
    // the Items file's encoding and without its byte-order mark.
    const TextForm form = fuzz::formOf(items);
    const std::vector<Lines> found = itemsOf(fuzz::textOf(items));
    const int count = static_cast<int>(found.size());
    Lines expectedOutput = {"", "*SHOW:  Selected items.", "", "*ITEM DESCRIPTIONS", ""};
    Lines expectedMessages;
    std::size_t expectedRows = 0;
    // An improper range, or an item line too short to hold a name, ends it.
    bool improper = false;
    for (const std::string& line : lines) {
        for (std::string_view rest = line; !rest.empty() && !improper;) {
            const std::size_t blank = rest.find(' ');
            const std::string_view token = rest.substr(0, blank);
            rest = blank == std::string_view::npos ? std::string_view() : trimLeadingBlanks(rest.substr(blank + 1));
            const std::size_t minus = token.find('-');
            const int first = std::stoi(std::string(token.substr(0, minus)));
            const int last = minus == std::string_view::npos ? first : std::stoi(std::string(token.substr(minus + 1)));
            if (first > last) {
                expectedMessages.push_back("Improper range:  " + std::string(token));
                improper = true;
            }
            for (int k = std::max(first, 1); k <= last && !improper; ++k) {
                if (k > count) {
                    expectedMessages.push_back("Item number " + std::to_string(k) + " not found.\r\nFile only contains " +
                                               std::to_string(count) + " items.");
                    continue;
                }
                if (characterCount(found[k - 1].front(), form.encoding) < 3) {
                    expectedMessages.push_back(errorNumberText(ErrorKind::InvalidArgument));
                    improper = true;
                    break;
                }
                expectedOutput.insert(expectedOutput.end(), found[k - 1].begin(), found[k - 1].end());
                ++expectedRows;
            }
        }
        if (improper)
            break;
    }

    FUZZ_CHECK(outcome == (improper ? RunOutcome::Failed : RunOutcome::Succeeded));
    Lines shown;
    for (const RunMessage& message : report.messages)
        if (!message.closesRun)
            shown.push_back(message.text());
    FUZZ_CHECK(shown == expectedMessages);
    FUZZ_CHECK(report.rows.size() == expectedRows);
    // The list shows text: a stray byte as U+FFFD.
    for (const std::string& row : report.rows)
        FUZZ_CHECK(isWellFormedUtf8(row));
    if (lines.empty() && !fromFile) {
        // Finish with no Enter before it opens nothing.
        FUZZ_CHECK(report.messages.back().text() == "Your output file is:  ");
        FUZZ_CHECK(run.files().get("/f/Pikitems").empty());
        return 0;
    }
    if (improper)
        return 0;
    FUZZ_CHECK(report.messages.back().text() == "Your output file is:  /f/Pikitems");
    const std::string pikitems = run.files().get("/f/Pikitems");
    FUZZ_CHECK(pikitems.starts_with(kUtf8ByteOrderMark) == form.byteOrderMark);
    FUZZ_CHECK(fuzz::writtenLines(fuzz::textOf(pikitems), items) == expectedOutput);
    return 0;
}

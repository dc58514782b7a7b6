// A whole TwoCol run, as OK starts it, on any exported report, heading and
// names per column: it ends in its closing message, having counted exactly
// the lines that hold a "~", or in the one failure report that the names per
// column or the input calls for, which names a name line read before; the
// input is never changed. Killed at any call and run again, it leaves an
// earlier TwoCol.txt whole or the complete new one, and the second run's
// right.
#include "FuzzBytes.h"
#include "FuzzCheck.h"
#include "FuzzRuns.h"
#include "PageFailures.h"
#include "WholeRun.h"

#include "core/common/ChannelTable.h"
#include "core/common/Failure.h"
#include "core/common/NumberText.h"
#include "core/common/MessageCatalogue.h"
#include "support/ReferenceLines.h"
#include "core/twocol/TwoColRun.h"

using namespace ombrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzBytes bytes(data, size);
    const std::uint8_t settings = bytes.byte();
    const std::size_t chunk = bytes.byte();
    TwoColSettings twocol;
    twocol.reportPath = "/f/report";
    twocol.namesPerColumn = fuzz::namesPerColumnText(settings, bytes);
    // A heading as the text box gives it: one line.
    if (settings & 1)
        for (char c : bytes.part())
            twocol.heading += c == '\r' || c == '\n' ? ' ' : c;
    const std::string file = bytes.rest();

    fuzz::WholeRun run(chunk ? chunk : file.size() + 1);
    RunOutcome outcome;
    const RunMessage message =
        fuzz::runOnOneFile<TwoColRun, TwoColRunReport>(run, twocol.reportPath, file, "/f/TwoCol.txt", twocol,
                                                       fuzz::seedOf(data, size), outcome);

    const int expected = fuzz::expectedPageRunFailure(twocol.namesPerColumn, [&](int namesPerColumn) {
        if (fuzz::isUtf16(file))
            return fuzz::kUtf16Refused;
        return fuzz::twoColFailure(fuzz::textOf(file), namesPerColumn);
    });
    FUZZ_CHECK((outcome == RunOutcome::Failed) == (expected != 0));
    if (expected == fuzz::kUtf16Refused) {
        FUZZ_CHECK(fuzz::isUtf16Refusal(message, twocol.reportPath));
        FUZZ_CHECK(run.files().get("/f/TwoCol.txt").empty());
        return 0;
    }
    if (outcome == RunOutcome::Failed) {
        if (expected == fuzz::kTooManyPerColumn) {
            FUZZ_CHECK(message.text() == "Names per column must not exceed 100" && !message.beepFirst);
            return 0;
        }
        // "Error number   N", the name line read before the faulty one, and the advice.
        const std::size_t named = message.text().find("\r\nLast name read:  ");
        FUZZ_CHECK(message.beepFirst && named != std::string::npos);
        FUZZ_CHECK(message.text().ends_with("\r\nTry shortening next line"));
        FUZZ_CHECK(message.text().substr(0, named) == errorNumberText(expected));
        return 0;
    }
    FUZZ_CHECK(message.text() == "Your output file is: /f/TwoCol.txt" && !message.beepFirst);
    long nameLines = 0;
    for (const std::string& line : test::referenceLines(file))
        nameLines += line.find('~') != std::string::npos;
    const std::vector<std::string> out = fuzz::writtenLines(run.files().get("/f/TwoCol.txt"), file);
    FUZZ_CHECK(out.size() >= 8 && out.back() == "Number of names =  " + printedNumber(nameLines));
    return 0;
}

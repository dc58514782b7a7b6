// A whole Names run, as OK starts it, on any Items file and any names per
// column: it ends in its closing message, having counted exactly the item
// lines, or in the one failure report that the names per column or the
// input calls for; the input is never changed. Killed at any call and run
// again, it leaves an earlier Names.txt whole or the complete new one, and
// the second run's right.
#include "FuzzBytes.h"
#include "FuzzCheck.h"
#include "FuzzRuns.h"
#include "PageFailures.h"
#include "WholeRun.h"

#include "core/common/ChannelTable.h"
#include "core/common/Failure.h"
#include "core/common/NumberText.h"
#include "core/common/MessageCatalogue.h"
#include "core/names/NamesRun.h"
#include "support/ReferenceLines.h"

using namespace ombrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzBytes bytes(data, size);
    const std::size_t chunk = bytes.byte();
    NamesSettings names;
    names.itemsPath = "/f/items";
    names.straightList = bytes.byte() & 1;
    names.namesPerColumn = fuzz::namesPerColumnText(bytes.byte(), bytes);
    const std::string file = bytes.rest();

    fuzz::WholeRun run(chunk ? chunk : file.size() + 1);
    RunOutcome outcome;
    const RunMessage message =
        fuzz::runOnOneFile<NamesRun, NamesRunReport>(run, names.itemsPath, file, "/f/Names.txt", names,
                                                     fuzz::seedOf(data, size), outcome);

    const int expected = fuzz::expectedPageRunFailure(names.namesPerColumn, [&](int namesPerColumn) {
        if (fuzz::isUtf16(file))
            return fuzz::kUtf16Refused;
        return fuzz::namesFailure(fuzz::textOf(file), fuzz::formOf(file).encoding, names.straightList, namesPerColumn);
    });
    FUZZ_CHECK((outcome == RunOutcome::Failed) == (expected != 0));
    if (expected == fuzz::kUtf16Refused) {
        FUZZ_CHECK(fuzz::isUtf16Refusal(message, names.itemsPath));
        FUZZ_CHECK(run.files().get("/f/Names.txt").empty());
        return 0;
    }
    if (expected == fuzz::kTooManyPerColumn) {
        FUZZ_CHECK(message.text() == "Names per column must not exceed 100" && !message.beepFirst);
        return 0;
    }
    if (expected) {
        FUZZ_CHECK(message.text() == errorNumberText(expected) && message.beepFirst);
        return 0;
    }
    FUZZ_CHECK(message.text() == "Your output file is: /f/Names.txt" && !message.beepFirst);
    long itemLines = 0;
    for (const std::string& line : test::referenceLines(file))
        itemLines += line.find('#') != std::string::npos;
    const std::vector<std::string> out = fuzz::writtenLines(run.files().get("/f/Names.txt"), file);
    FUZZ_CHECK(out.size() >= 8 && out[2] == "Taxon list   items   1/2/2003");
    FUZZ_CHECK(out.back() == "Number of names =  " + printedNumber(itemLines));
    return 0;
}

// The TwoCol run on any exported report: it ends in exactly the failure that
// its input calls for (PageFailures.h) or counts every name line and writes pages whose rows keep their
// columns.
#include "FuzzCheck.h"
#include "FuzzRuns.h"
#include "PageFailures.h"

#include "core/common/RunContext.h"
#include "core/common/Failure.h"
#include "core/common/NumberText.h"
#include "support/ReferenceLines.h"
#include "core/twocol/TwoColPages.h"

using namespace ombrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::RunInput input = fuzz::runInput(data, size);
    TwoColPages report;
    const fuzz::RunResult result = fuzz::runTool(
        input, "/f/report", "/f/TwoCol.txt",
        [&](RunContext& context) {
            report.writeHeading(context, "/f/report", "Selected names", input.namesPerColumn);
            report.readNameLines();
            report.writeClosingLines();
        },
        {ErrorKind::InvalidArgument, ErrorKind::SubscriptOutOfRange});
    // UTF-16 is refused on opening (runTool checks the message).
    if (fuzz::isUtf16(input.file)) {
        FUZZ_CHECK(result.kind != 0);
        return 0;
    }
    FUZZ_CHECK(result.kind == fuzz::twoColFailure(fuzz::textOf(input.file), input.namesPerColumn));
    if (result.kind) {
        // The line the report names is a name line that came before.
        FUZZ_CHECK(report.previousNameRead() == TwoColPages::kNoneRead
                   || report.previousNameRead().find('~') != std::string::npos);
        return 0;
    }
    const std::vector<std::string>& out = result.output;
    FUZZ_CHECK(out.size() >= 6 && out[2] == "Selected names   1/2/2003");

    long nameLines = 0;
    for (const std::string& line : test::referenceLines(fuzz::textOf(input.file)))
        nameLines += line.find('~') != std::string::npos;
    FUZZ_CHECK(out.size() >= 8 && out[out.size() - 2].empty());
    FUZZ_CHECK(out.back() == "Number of names =  " + printedNumber(nameLines));
    for (auto row = out.begin() + 6; row != out.end() - 2; ++row)
        FUZZ_CHECK(*row == "\f" || fuzz::isPageRow(*row, 2, fuzz::formOf(input.file).encoding));
    return 0;
}

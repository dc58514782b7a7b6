#pragma once

#include "core/common/EncodingDetector.h"
#include "core/common/RunMessage.h"

#include <optional>
#include <string>
#include <string_view>

namespace ombrix {

class ChannelTable;
class MixReport;

// The processing of a Mix run: the donor Items file (channel 1) merged into
// the recipient (channel 2) by name key, in one pass with one item line held
// back from each. The merged file (channel 4) gets the recipient's heading and
// the items of both; the donor remainder file (channel 3) the donor's heading.
// Replaced names go to the report, order warnings to a message box.
//
// The window calls the stages in the order of its run; every failure is
// thrown, and donorGaveNoItem/recipientRunOut tell the run's failure handling
// which input has run out.
class MixMerge {
public:
    static constexpr int kDonor = 1;
    static constexpr int kRecipient = 2;
    static constexpr int kRemainder = 3;
    static constexpr int kMerged = 4;

    MixMerge(ChannelTable& channels, MixReport& report);

    // Forgets everything of an earlier run.
    void start();
    void openDonor(const std::string& donorPath);
    void openRecipient(const std::string& recipPath);
    // Once both inputs are open: empty when the donor's items can be written
    // in the merged file's encoding, else the message that refuses the run
    // before any output is opened, naming both files and their encodings and
    // the donor's first line and character that the merged file's encoding
    // lacks.
    std::optional<RunMessage> encodingConflict();
    // The donor remainder file, then the merged file, at the paths given or,
    // where a path is empty, named by makeOutputName; neither may be a file
    // already open on another channel.
    // The remainder file takes the donor's form, the merged file the
    // recipient's; a recipient of plain ASCII (the same in either encoding)
    // takes the donor's encoding, so that its items need no conversion.
    void openOutputs(const std::string& remainderPath = {}, const std::string& mergedPath = {});
    // The heading of each input goes to its output; the first item line of
    // each becomes pending. An input without an item line fails with kind 62.
    void copyHeadings();
    // Merge steps while both inputs have an item pending.
    void merge();
    void copyRemainder();

    // True when the input was opened and is at its end with no item pending.
    // The donor is open, has been read to its end and gave no item line.
    bool donorGaveNoItem() const { return m_donor.open && m_donor.ended && !m_donor.gaveItem; }
    bool recipientRunOut() const { return m_recip.runOut(); }
    // The items found out of order since the start.
    int outOfOrderCount() const { return m_outOfOrder; }

    const std::string& remainderName() const { return m_remainderName; }
    const std::string& mergedName() const { return m_mergedName; }

private:
    struct Input {
        int channel = 0;
        std::string path;
        std::string line;
        // The offset at which line starts in the input.
        unsigned long long lineStart = 0;
        std::string key;
        std::string prevKey;
        TextForm form;
        // The input's item lines are converted into the merged file's
        // encoding as they are read.
        bool convert = false;
        bool open = false;
        bool ended = false;
        bool pending = false;
        bool gaveItem = false;

        bool runOut() const { return open && ended && !pending; }
    };

    void openInput(Input& in, int channel, const std::string& path);
    void readNext(Input& in);
    std::string_view convertedLine(const Input& in);
    void writeLine(const Input& in, int output);
    void takeItemLine(Input& in);
    void copyHeading(Input& in, int output);
    void mergeStep();
    void dropRecipientItem();
    void copyItem(Input& in);
    void checkOrder(Input& in);
    void copyRest(Input& in);

    ChannelTable& m_channels;
    MixReport& m_report;
    Input m_donor;
    Input m_recip;
    std::string m_remainderName;
    std::string m_mergedName;
    TextEncoding m_mergedEncoding = TextEncoding::Windows1252;
    std::string m_converted;
    int m_outOfOrder = 0;
};

} // namespace ombrix

#pragma once

#include "core/common/FilePaths.h"
#include "core/common/InputChannel.h"
#include "core/common/OutputChannel.h"

#include <sys/types.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ombrix {

class SystemCalls;

// The numbered text files of a run: channels 1 to 9, each open for input
// (InputChannel, which tells how lines are read) or for output
// (OutputChannel, which tells how they are written), or not open.
//
// Outputs are written to temporary files and put in place under their names
// only by putOutputsInPlace (see OutputChannel).
//
// Failures are thrown as Failure with their error kind: a channel number in
// use, or an output file that is already open on another channel, gives 55,
// found out before anything is created; a channel that is not open, or not
// open that way, gives 52.
//
// Paths are given in form: as typed in a window, or literally.
class ChannelTable {
public:
    static constexpr int kHighestChannel = 9;

    // Every file of the table is reached through calls.
    explicit ChannelTable(SystemCalls& calls, PathForm form = PathForm::Typed);
    ~ChannelTable();
    ChannelTable(const ChannelTable&) = delete;
    ChannelTable& operator=(const ChannelTable&) = delete;
    // A moved table holds the channels; the one moved from holds none.
    ChannelTable(ChannelTable&&) = default;
    ChannelTable& operator=(ChannelTable&&) = delete;

    // How the paths given to this table are read; the tools derive their
    // output names in the same form.
    PathForm pathForm() const { return m_pathForm; }

    void openInput(int channel, std::string_view typedPath);
    // Every line written to an output ends with lineEnd; lineEnd(input)
    // gives the line end of the outputs made from an input. The output is
    // written in form: it starts with the UTF-8 byte-order mark when form has
    // one, and the lines given are already in its encoding.
    void openOutput(int channel, std::string_view typedPath, LineEnd lineEnd = LineEnd::CrLf,
                    const TextForm& form = TextForm{});
    LineEnd lineEnd(int inputChannel);
    // The encoding and byte-order mark of the file on the input channel.
    const TextForm& inputForm(int channel);
    // Where the (UTF-8) file on the input channel first holds what
    // Windows-1252 cannot, if anywhere: a pass over the file.
    std::optional<Windows1252Lack> inputWindows1252Lack(int channel);
    bool isOpen(int channel) const;

    // True when nothing is left to read on the input channel.
    bool atEnd(int channel);
    // Reads the next line into line (without its line end); reading past the
    // end fails with kind 62.
    void readLine(int channel, std::string& line);
    // Reads the next line as a view: into the channel's buffer when the whole
    // line lies there, otherwise into storage. The view holds until the next
    // read on the channel. False, with nothing read, when nothing is left.
    bool readLineView(int channel, std::string_view& line, std::string& storage);
    // Reads on to the next line that holds mark (neither CR nor LF) and puts
    // it into line; the lines before it are passed over. False, with every
    // line passed over, when the input ends first. The same as reading line
    // by line and testing each, without handling every line passed over.
    bool readLineHolding(int channel, char mark, std::string& line);
    // The same, also giving the byte offset at which that line starts.
    bool readLineHolding(int channel, char mark, std::string& line, unsigned long long& lineStart);
    // Copies the lines in front of the next line that holds mark (neither CR
    // nor LF) from the input channel from to the output channel to, each
    // written as writeLine writes it, and reads that line into line. False,
    // with every line copied, when the input ends first. The same as reading,
    // testing and writing line by line.
    bool copyLinesBeforeHolding(int from, int to, char mark, std::string& line);
    // The same, also giving the byte offset at which that line starts.
    bool copyLinesBeforeHolding(int from, int to, char mark, std::string& line, unsigned long long& lineStart);
    // Byte offset of the line that the next read returns, and a jump to such
    // an offset; rewinding is a jump to 0. A jump within what is buffered
    // reads nothing again.
    unsigned long long linePosition(int channel) const;
    void seekLine(int channel, unsigned long long offset);
    // Back to the first line (after a byte-order mark).
    void rewind(int channel) { seekLine(channel, 0); }

    void writeLine(int channel, std::string_view line);
    // The channel open for input, or for output (kind 52 otherwise): for a
    // loop over every line of a channel, which looks it up once.
    InputChannel& inputOn(int channel);
    OutputChannel& outputOn(int channel);
    // Writes a line read on the input channel from, which starts at the
    // offset lineStart, whole to the output channel to: line itself, with
    // what the read left out of a long line (see InputChannel::kKeptLine)
    // copied from the file in its place. With into, the line is carried into
    // that encoding on the way; a character without a form there fails with
    // kind 5.
    void writeReadLine(int to, int from, std::string_view line, unsigned long long lineStart,
                       std::optional<TextEncoding> into = std::nullopt);
    // What the read of the line that starts at lineStart on the input
    // channel left out of it, if anything (known for the last long line read).
    std::optional<InputChannel::LeftOut> leftOut(int channel, unsigned long long lineStart);
    // Hands the bytes left out of a line read on the input channel to piece,
    // block by block, without moving the reading position.
    void readLeftOut(int channel, const InputChannel::LeftOut& middle,
                     const std::function<void(std::string_view)>& piece);
    // Writes before, the bytes left out of a line read on the input channel
    // from, and after, as one line of the output channel to.
    void writeLineAround(int to, int from, std::string_view before, const InputChannel::LeftOut& middle,
                         std::string_view after);
    // Hands what is gathered for the output channels to the system, so that
    // a write failure is reported now.
    void flushAll();
    // Hands over what is gathered and puts every output in place under its
    // name, replacing an earlier file there: what a run does just before it
    // reports success. The outputs take their names together (see
    // putInPlaceTogether): when one fails, every earlier file stays as it
    // was. An output that is closed without this leaves nothing behind.
    void putOutputsInPlace();

    // Closing a channel that is not open does nothing; closing never fails.
    void close(int channel);
    void closeAll();

private:
    InputChannel& input(int channel);
    OutputChannel& output(int channel);
    bool inUse(int channel) const;
    void refuseIfOpenElsewhere(int channel, dev_t device, ino_t inode, const std::string& native) const;
    void refuseIfOpenElsewhere(int channel, const OutputChannel::Place& place) const;

    SystemCalls* m_calls;
    PathForm m_pathForm;
    std::array<std::unique_ptr<InputChannel>, kHighestChannel + 1> m_inputs;
    std::array<std::unique_ptr<OutputChannel>, kHighestChannel + 1> m_outputs;
};

} // namespace ombrix

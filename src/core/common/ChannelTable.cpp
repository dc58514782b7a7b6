/*
 * Maps channel numbers to open files and passes each read, write or seek on to the channel object
 * behind the number. A slot is filled only at the end of openInput or openOutput, after the checks
 * on sharing, so a failed opening leaves the number free. Calls on a channel go through a lookup
 * that throws when the number is out of range or the slot of that direction is empty; isOpen and
 * close accept such numbers quietly. Outputs must go through putOutputsInPlace before they are
 * closed if they are to be kept.
 */
#include "core/common/ChannelTable.h"

#include "core/common/Failure.h"
#include "core/common/FilePaths.h"
#include "core/common/OutputsInPlace.h"
#include "core/common/SystemCalls.h"

#include <vector>

namespace ombrix {

namespace {

// Kept out of line so that the checks on every read and write stay small.
[[noreturn]] __attribute__((noinline, cold)) void refuseChannel()
{
    throw Failure(ErrorKind::BadFileName);
}

inline void checkNumber(int channel)
{
    // One comparison covers both ends of the range: 0 less 1 wraps to the largest unsigned value
    // and is refused, as negative numbers are, while 9 gives 8 and passes.
    if (static_cast<unsigned>(channel) - 1u >= static_cast<unsigned>(ChannelTable::kHighestChannel)) [[unlikely]]
        refuseChannel();
}

// A path as a shell word, for the command the message suggests.
std::string shellWord(std::string_view path)
{
    // An empty path is not plain, so it comes out as '' and still counts as one word to the shell.
    bool plain = !path.empty();
    for (const char c : path)
        plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '.' || c == '_' || c == '-' || c == '/' || static_cast<unsigned char>(c) >= 0x80);
    if (plain)
        return std::string(path);
    std::string word = "'";
    // Within single quotes the shell has no escape, so a quote in the path closes the word, adds
    // an escaped quote and opens it again: it's becomes 'it'\''s'.
    for (const char c : path)
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

// UTF-16 text read as bytes would give rows of NUL bytes: refused before
// any output exists, with what to do about it.
[[noreturn]] void refuseUtf16(std::string_view typedPath, const std::string& native)
{
    const std::string path(typedPath);
    // The suffix is added before quoting, so that it lands inside the quotes: a b.txt gives 'a
    // b.txt.utf8'.
    throw Failure::withMessage(
        ErrorKind::PathFileAccess, native,
        {.id = MessageId::Utf16Refused, .arguments = {path, shellWord(path), shellWord(path + ".utf8")}},
        {.id = MessageId::Utf16Reason});
}

} // namespace

ChannelTable::ChannelTable(SystemCalls& calls, PathForm form) : m_calls(&calls), m_pathForm(form) {}

ChannelTable::~ChannelTable() { closeAll(); }

inline InputChannel& ChannelTable::input(int channel)
{
    checkNumber(channel);
    // The arrays have one slot more than there are channels, so the number is the index itself;
    // slot 0 stays empty.
    InputChannel* in = m_inputs[channel].get();
    if (!in) [[unlikely]]
        refuseChannel();
    return *in;
}

inline OutputChannel& ChannelTable::output(int channel)
{
    checkNumber(channel);
    OutputChannel* out = m_outputs[channel].get();
    if (!out) [[unlikely]]
        refuseChannel();
    return *out;
}

inline bool ChannelTable::inUse(int channel) const
{
    checkNumber(channel);
    return m_inputs[channel] || m_outputs[channel];
}

// Unlike inUse, answers false for a number outside 1 to 9 instead of throwing; the range is tested
// first, which keeps the array access within bounds.
bool ChannelTable::isOpen(int channel) const
{
    return channel >= 1 && channel <= kHighestChannel && (m_inputs[channel] || m_outputs[channel]);
}

// One file may be read on two channels; any other sharing is refused.
void ChannelTable::refuseIfOpenElsewhere(int channel, dev_t device, ino_t inode, const std::string& native) const
{
    // Only outputs are looked at, which is what lets two inputs share a file.
    for (int other = 1; other <= kHighestChannel; ++other) {
        const OutputChannel* out = m_outputs[other].get();
        if (other != channel && out && out->place().holds(device, inode))
            throw Failure(ErrorKind::FileAlreadyOpen, native);
    }
}

void ChannelTable::refuseIfOpenElsewhere(int channel, const OutputChannel::Place& place) const
{
    for (int other = 1; other <= kHighestChannel; ++other) {
        if (other == channel)
            continue;
        const InputChannel* in = m_inputs[other].get();
        const OutputChannel* out = m_outputs[other].get();
        // An open input is known by its device and inode, whereas two outputs are compared place
        // with place.
        if ((in && place.holds(in->device(), in->inode())) || (out && out->place().sameAs(place)))
            throw Failure(ErrorKind::FileAlreadyOpen, place.native);
    }
}

void ChannelTable::openInput(int channel, std::string_view typedPath)
{
    // Tested before the path is even converted; a number out of range fails here too, with
    // BadFileName.
    if (inUse(channel))
        throw Failure(ErrorKind::FileAlreadyOpen);
    const std::string native = nativePath(typedPath, m_pathForm);
    // The file has to be open before its form, device and inode can be asked for. Until the last
    // line the channel is held by this local pointer, so a refusal in between closes it again.
    auto in = std::make_unique<InputChannel>(*m_calls, native);
    if (in->form().utf16)
        refuseUtf16(typedPath, native);
    refuseIfOpenElsewhere(channel, in->device(), in->inode(), native);
    m_inputs[channel] = std::move(in);
}

void ChannelTable::openOutput(int channel, std::string_view typedPath, LineEnd lineEnd, const TextForm& form)
{
    if (inUse(channel))
        throw Failure(ErrorKind::FileAlreadyOpen);
    // Looked at before anything is created: a file open on another channel
    // must stay as it is.
    OutputChannel::Place place = OutputChannel::lookUp(*m_calls, nativePath(typedPath, m_pathForm));
    refuseIfOpenElsewhere(channel, place);
    // Copied out first, since place is moved from below and the name is still needed if that
    // construction fails.
    const std::string native = place.native;
    std::unique_ptr<OutputChannel> out;
    try {
        out = std::make_unique<OutputChannel>(*m_calls, std::move(place), lineEnd);
    } catch (const Failure& failure) {
        // The temporary file is the run's own affair: what failed is the output.
        throw Failure(failure.kind(), native, failure.systemError());
    }
    // Written before the channel can be reached by number, so no line can come in front of the
    // mark.
    if (form.byteOrderMark)
        out->writeByteOrderMark();
    m_outputs[channel] = std::move(out);
}

LineEnd ChannelTable::lineEnd(int inputChannel) { return input(inputChannel).lineEnd(); }

const TextForm& ChannelTable::inputForm(int channel) { return input(channel).form(); }

std::optional<Windows1252Lack> ChannelTable::inputWindows1252Lack(int channel)
{
    return input(channel).firstWindows1252Lack();
}

bool ChannelTable::atEnd(int channel) { return input(channel).atEnd(); }

void ChannelTable::readLine(int channel, std::string& line) { input(channel).readLine(line); }

bool ChannelTable::readLineView(int channel, std::string_view& line, std::string& storage)
{
    return input(channel).readLineView(line, storage);
}

bool ChannelTable::readLineHolding(int channel, char mark, std::string& line)
{
    // The callee always wants somewhere to put the offset; here it is dropped. The null pointer
    // means that the lines passed over are copied nowhere.
    unsigned long long lineStart;
    return input(channel).readLineHolding(mark, line, lineStart, nullptr);
}

bool ChannelTable::readLineHolding(int channel, char mark, std::string& line, unsigned long long& lineStart)
{
    return input(channel).readLineHolding(mark, line, lineStart, nullptr);
}

bool ChannelTable::copyLinesBeforeHolding(int from, int to, char mark, std::string& line)
{
    unsigned long long lineStart;
    return copyLinesBeforeHolding(from, to, mark, line, lineStart);
}

bool ChannelTable::copyLinesBeforeHolding(int from, int to, char mark, std::string& line,
                                          unsigned long long& lineStart)
{
    InputChannel& in = input(from);
    // Both channels are looked up before the call starts, so a wrong output number is refused with
    // no line read yet.
    return in.readLineHolding(mark, line, lineStart, &output(to));
}

unsigned long long ChannelTable::linePosition(int channel) const
{
    checkNumber(channel);
    // Repeats the lookup of input, which is not const and cannot be called from here.
    const InputChannel* in = m_inputs[channel].get();
    if (!in) [[unlikely]]
        refuseChannel();
    return in->linePosition();
}

void ChannelTable::seekLine(int channel, unsigned long long offset) { input(channel).seekLine(offset); }

void ChannelTable::writeLine(int channel, std::string_view line) { output(channel).writeLine(line); }

InputChannel& ChannelTable::inputOn(int channel) { return input(channel); }

OutputChannel& ChannelTable::outputOn(int channel) { return output(channel); }

void ChannelTable::writeReadLine(int to, int from, std::string_view line, unsigned long long lineStart,
                                 std::optional<TextEncoding> into)
{
    // The input channel does the writing, because it can fetch from its file the part of a long
    // line that line lacks.
    input(from).writeWholeLine(line, lineStart, output(to), into);
}

std::optional<InputChannel::LeftOut> ChannelTable::leftOut(int channel, unsigned long long lineStart)
{
    return input(channel).leftOut(lineStart);
}

void ChannelTable::readLeftOut(int channel, const InputChannel::LeftOut& middle,
                               const std::function<void(std::string_view)>& piece)
{
    input(channel).readMiddle(middle, piece);
}

void ChannelTable::writeLineAround(int to, int from, std::string_view before, const InputChannel::LeftOut& middle,
                                   std::string_view after)
{
    input(from).writeLineAround(before, middle, after, output(to));
}

void ChannelTable::flushAll()
{
    // Goes in channel order; a flush that throws ends the loop, with the outputs on higher
    // channels not yet flushed.
    for (auto& out : m_outputs)
        if (out)
            out->flush();
}

void ChannelTable::putOutputsInPlace()
{
    // The pointers are borrowed: the table keeps owning the outputs, and their channels stay taken
    // until closed.
    std::vector<OutputChannel*> outputs;
    for (auto& out : m_outputs)
        if (out)
            outputs.push_back(out.get());
    putInPlaceTogether(*m_calls, outputs);
}

void ChannelTable::close(int channel)
{
    // Returns where checkNumber would throw, so that closing cannot fail on a bad number.
    if (channel < 1 || channel > kHighestChannel)
        return;
    // At most one of the two slots is filled, and resetting an empty one does nothing; so a second
    // close, or the destruction of a table moved from, is harmless.
    m_inputs[channel].reset();
    m_outputs[channel].reset();
}

void ChannelTable::closeAll()
{
    for (int channel = 1; channel <= kHighestChannel; ++channel)
        close(channel);
}

} // namespace ombrix

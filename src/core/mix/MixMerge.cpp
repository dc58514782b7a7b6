#include "core/mix/MixMerge.h"

#include "core/common/ChannelTable.h"
#include "core/common/CodePage.h"
#include "core/common/Failure.h"
#include "core/common/ItemsFile.h"
#include "core/mix/MixReport.h"
#include "core/mix/NameKey.h"
#include "core/mix/OutputName.h"

namespace ombrix {

MixMerge::MixMerge(ChannelTable& channels, MixReport& report) : m_channels(channels), m_report(report) {}

void MixMerge::start()
{
    m_outOfOrder = 0;
    // The buffers keep their storage; only the run's values go.
    for (Input* in : {&m_donor, &m_recip}) {
        in->path.clear();
        in->line.clear();
        in->lineStart = 0;
        in->key.clear();
        in->prevKey.clear();
        in->open = in->ended = in->pending = in->gaveItem = in->convert = false;
        in->form = TextForm{};
    }
    m_remainderName.clear();
    m_mergedName.clear();
}

void MixMerge::openInput(Input& in, int channel, const std::string& path)
{
    in.channel = channel;
    in.path = path;
    m_channels.openInput(channel, path);
    in.form = m_channels.inputForm(channel);
    in.open = true;
    in.ended = m_channels.atEnd(channel);
}

void MixMerge::openDonor(const std::string& donorPath) { openInput(m_donor, kDonor, donorPath); }

void MixMerge::openRecipient(const std::string& recipPath) { openInput(m_recip, kRecipient, recipPath); }

namespace {

TextEncoding mergedEncoding(const TextForm& donor, const TextForm& recip)
{
    return recip.plainAscii && !recip.byteOrderMark ? donor.encoding : recip.encoding;
}

} // namespace

std::optional<RunMessage> MixMerge::encodingConflict()
{
    const TextEncoding merged = mergedEncoding(m_donor.form, m_recip.form);
    if (m_donor.form.encoding == merged || merged == TextEncoding::Utf8)
        return std::nullopt;
    const std::optional<Windows1252Lack> lack = m_channels.inputWindows1252Lack(kDonor);
    if (!lack)
        return std::nullopt;
    return RunMessage{
        .id = lack->strayByte ? MessageId::EncodingConflictStrayByte : MessageId::EncodingConflictCharacter,
        .arguments = {m_donor.path, encodingName(m_donor.form.encoding), lack->describe(), m_recip.path,
                      encodingName(merged)}};
}

void MixMerge::openOutputs(const std::string& remainderPath, const std::string& mergedPath)
{
    const PathForm form = m_channels.pathForm();
    m_remainderName = remainderPath.empty() ? makeOutputName(m_donor.path, form) : remainderPath;
    m_mergedName = mergedPath.empty() ? makeOutputName(m_recip.path, form) : mergedPath;
    m_mergedEncoding = mergedEncoding(m_donor.form, m_recip.form);
    TextForm merged = m_recip.form;
    merged.encoding = m_mergedEncoding;
    m_donor.convert = m_donor.form.encoding != m_mergedEncoding && !m_donor.form.plainAscii;
    m_channels.openOutput(kRemainder, m_remainderName, m_channels.lineEnd(kDonor), m_donor.form);
    m_channels.openOutput(kMerged, m_mergedName, m_channels.lineEnd(kRecipient), merged);
}

// A character without a form in the merged file's encoding was ruled out
// when the files were opened; a file changed since then stops the run.
std::string_view MixMerge::convertedLine(const Input& in)
{
    if (!convertText(in.line, in.form.encoding, m_mergedEncoding, m_converted))
        throw Failure(ErrorKind::InvalidArgument);
    return m_converted;
}

void MixMerge::takeItemLine(Input& in)
{
    makeNameKey(in.convert ? convertedLine(in) : std::string_view(in.line), in.key, m_mergedEncoding);
}

void MixMerge::readNext(Input& in)
{
    in.lineStart = m_channels.linePosition(in.channel);
    m_channels.readLine(in.channel, in.line);
    in.ended = m_channels.atEnd(in.channel);
}

// The line read last goes to the output whole (the read keeps only the
// start of a long line); lines of items are carried into the merged file's
// encoding.
void MixMerge::writeLine(const Input& in, int output)
{
    const bool convert = in.convert && output == kMerged;
    m_channels.writeReadLine(output, in.channel, in.line, in.lineStart,
                             convert ? std::optional<TextEncoding>(m_mergedEncoding) : std::nullopt);
}

void MixMerge::copyHeading(Input& in, int output)
{
    for (;;) {
        // Past the end of an input without an item line this fails with 62.
        readNext(in);
        if (isItemLine(in.line))
            break;
        writeLine(in, output);
    }
    in.gaveItem = true;
    takeItemLine(in);
    in.prevKey = in.key;
    in.pending = true;
}

void MixMerge::copyHeadings()
{
    copyHeading(m_donor, kRemainder);
    copyHeading(m_recip, kMerged);
}

void MixMerge::merge()
{
    while (m_donor.pending && m_recip.pending)
        mergeStep();
}

void MixMerge::mergeStep()
{
    if (m_donor.key == m_recip.key) {
        m_report.addOverwritten(textToUtf8(m_recip.key, m_mergedEncoding));
        dropRecipientItem();
        if (!m_recip.pending)
            return;
    }
    if (compareNameKeys(m_donor.key, m_recip.key, m_mergedEncoding) <= 0)
        copyItem(m_donor);
    else
        copyItem(m_recip);
}

void MixMerge::dropRecipientItem()
{
    m_recip.pending = false;
    if (m_recip.ended)
        return;
    if (!m_channels.readLineHolding(m_recip.channel, '#', m_recip.line, m_recip.lineStart)) {
        m_recip.ended = true;
        return;
    }
    m_recip.ended = m_channels.atEnd(m_recip.channel);
    // The item after a replaced one is not checked for order; the previous
    // key stays the replaced one.
    takeItemLine(m_recip);
    m_recip.pending = true;
}

void MixMerge::copyItem(Input& in)
{
    writeLine(in, kMerged);
    in.pending = false;
    if (in.ended)
        return;
    // The continuation lines go to the merged file up to the next item line.
    if (in.convert) {
        for (;;) {
            readNext(in);
            if (isItemLine(in.line))
                break;
            writeLine(in, kMerged);
            if (in.ended)
                return;
        }
    } else {
        if (!m_channels.copyLinesBeforeHolding(in.channel, kMerged, '#', in.line, in.lineStart)) {
            in.ended = true;
            return;
        }
        in.ended = m_channels.atEnd(in.channel);
    }
    // Even as the input's last line, an item line waits for its turn.
    takeItemLine(in);
    in.pending = true;
    checkOrder(in);
}

void MixMerge::checkOrder(Input& in)
{
    if (compareNameKeys(in.key, in.prevKey, m_mergedEncoding) <= 0) {
        ++m_outOfOrder;
        m_report.orderWarning({.id = MessageId::OutOfOrder,
                               .arguments = {textToUtf8(in.key, m_mergedEncoding), in.path},
                               .beepFirst = true,
                               .warning = true});
    }
    in.prevKey = in.key;
}

void MixMerge::copyRest(Input& in)
{
    if (!in.pending)
        return;
    in.pending = false;
    writeLine(in, kMerged);
    while (!in.ended) {
        readNext(in);
        writeLine(in, kMerged);
    }
}

void MixMerge::copyRemainder()
{
    copyRest(m_donor);
    copyRest(m_recip);
}

} // namespace ombrix

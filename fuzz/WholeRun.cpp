/*
 * Runs tools on files held in memory and checks what they leave behind. WholeRun keeps a second
 * copy of each input, which checkEnd compares with the files once the run is over. CrashThenRerun
 * first makes a reference run to learn the messages, the final files and the number of changes,
 * then stops a second run at one of those changes and repeats it on the same files. The seed, a
 * hash of the fuzz input, settles both the crash point and the kind of file system.
 */
#include "WholeRun.h"

#include "core/common/Utf8Sequences.h"

#include "FuzzCheck.h"

#include <string_view>

namespace ombrix::fuzz {

WholeRun::WholeRun(std::size_t readChunk)
{
    m_files.setChunk(readChunk);
}

void WholeRun::putInput(const std::string& path, const std::string& bytes)
{
    m_files.put(path, bytes);
    m_inputs[path] = bytes;
}

std::string namesPerColumnText(std::uint8_t setting, FuzzBytes& bytes)
{
    // Without the top bit the setting is 0 to 127, so 103 gives 101 and 104 wraps round to -2.
    return setting & 0x80 ? bytes.part() : std::to_string(setting % 104 - 2);
}

void WholeRun::checkEnd(RunOutcome outcome, const std::vector<RunMessage>& messages) const
{
    FUZZ_CHECK(m_files.openFiles() == 0);
    for (const auto& [path, bytes] : m_inputs)
        FUZZ_CHECK(m_files.get(path) == bytes);
    std::size_t closing = 0;
    for (const RunMessage& message : messages) {
        closing += message.closesRun;
        // What is shown is text: a stray byte of a file as U+FFFD.
        FUZZ_CHECK(isWellFormedUtf8(message.text()));
    }
    if (outcome == RunOutcome::Succeeded) {
        // The count is tested first, so back() is not reached on an empty list.
        FUZZ_CHECK(closing == 1 && messages.back().closesRun);
    } else {
        FUZZ_CHECK(closing == 0 && !messages.empty());
    }
}

bool isUtf16Refusal(const RunMessage& message, const std::string& path)
{
    return message.beepFirst && message.text().starts_with(path + " is UTF-16 text, which the tools do not read.");
}

} // namespace ombrix::fuzz

namespace ombrix::fuzz {

namespace {

bool sameMessages(const std::vector<RunMessage>& a, const std::vector<RunMessage>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].text() != b[i].text() || a[i].beepFirst != b[i].beepFirst || a[i].closesRun != b[i].closesRun)
            return false;
    return true;
}

} // namespace

std::uint64_t seedOf(const std::uint8_t* data, std::size_t size)
{
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(data), size));
}

void CrashThenRerun::putFiles(MemoryFiles& files) const
{
    files.setChunk(m_chunk);
    // Both sets of files take the same choice here, so the reference run's count of changes fits
    // the killed run.
    if (m_seed & 1)
        files.refuseUnnamed();
    for (const auto& [path, bytes] : m_inputs)
        files.put(path, bytes);
    for (const auto& [path, bytes] : m_outputs)
        files.put(path, bytes);
}

void CrashThenRerun::check(const std::function<std::vector<RunMessage>(RunMachine)>& run) const
{
    std::vector<RunMessage> shown;
    std::map<std::string, std::string> left;
    std::size_t changes;
    {
        MemoryFiles reference;
        putFiles(reference);
        shown = run(reference.machine());
        left = reference.contents();
        changes = reference.changes();
    }
    MemoryFiles files;
    putFiles(files);
    // The shift drops the bit that putFiles uses. Adding 1 avoids a division by zero when nothing
    // changed; with 4 changes the point is 0 to 4.
    files.crashAt(static_cast<std::size_t>((m_seed >> 1) % (changes + 1)));
    run(files.machine());
    files.crashEnds();
    for (const auto& [path, bytes] : m_inputs)
        FUZZ_CHECK(files.get(path) == bytes);
    // The reference bytes are looked up only when the earlier output is gone.
    for (const auto& [path, bytes] : m_outputs)
        FUZZ_CHECK(files.get(path) == bytes || files.get(path) == left.at(path));
    FUZZ_CHECK(sameMessages(run(files.machine()), shown));
    FUZZ_CHECK(files.contents() == left);
    FUZZ_CHECK(files.openFiles() == 0);
}

} // namespace ombrix::fuzz

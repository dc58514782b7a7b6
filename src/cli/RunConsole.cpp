/*
 * Prints a run's messages and turns its result into an exit status. Messages are printed as they
 * come; finish is called when the run is over and adds the failure line if there is one to give.
 * Paths entered with showPathAs are replaced in the messages and in that line's path, so they have
 * to be entered before the run starts.
 */
#include "cli/RunConsole.h"

#include "cli/Commands.h"
#include "cli/ConsoleOutput.h"
#include "core/common/MessageCatalogue.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

namespace ombrix {

namespace {

// The error kinds in the words of their names, for a failure the system gave
// no reason for.
std::string kindReason(int kind)
{
    switch (kind) {
    case ErrorKind::InvalidArgument:
        return messageText(MessageId::ReasonInvalidArgument);
    case ErrorKind::Overflow:
        return messageText(MessageId::ReasonOverflow);
    case ErrorKind::SubscriptOutOfRange:
        return messageText(MessageId::ReasonSubscriptOutOfRange);
    case ErrorKind::BadFileName:
        return messageText(MessageId::ReasonBadFileName);
    case ErrorKind::FileNotFound:
        return messageText(MessageId::ReasonFileNotFound);
    case ErrorKind::FileAlreadyOpen:
        return messageText(MessageId::ReasonFileAlreadyOpen);
    case ErrorKind::DeviceIo:
        return messageText(MessageId::ReasonDeviceIo);
    case ErrorKind::DiskFull:
        return messageText(MessageId::ReasonDiskFull);
    case ErrorKind::InputPastEnd:
        return messageText(MessageId::ReasonInputPastEnd);
    case ErrorKind::PathFileAccess:
        return messageText(MessageId::ReasonPathFileAccess);
    case ErrorKind::PathNotFound:
        return messageText(MessageId::ReasonPathNotFound);
    default:
        return messageText(MessageId::ReasonErrorNumber, {std::to_string(kind)});
    }
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    // An empty text is found at every position, so the loop below would not end.
    if (from.empty())
        return text;
    // The search goes on behind the text just put in, so a replacement that contains the path is
    // not replaced again: a shown as aa turns "a b" into "aa b".
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

RunConsole::RunConsole(std::string command, Choices choices) : m_command(std::move(command)), m_choices(choices) {}

void RunConsole::showPathAs(std::string path, std::string shown)
{
    m_shownPaths.emplace_back(std::move(path), std::move(shown));
}

std::string RunConsole::shown(std::string text) const
{
    for (const auto& [path, shownAs] : m_shownPaths)
        text = replaced(std::move(text), path, shownAs);
    return text;
}

void RunConsole::message(const RunMessage& message)
{
    if (message.closesRun && m_choices.quiet)
        return;
    printMessage(shown(message.text()), message.closesRun && !m_choices.closingToError);
}

std::string RunConsole::reasonFor(const Failure& failure) const
{
    // From the most specific to the least: the failure's own reason, the system's error, what
    // stands at the path, and last the error kind.
    if (!failure.reason().empty())
        return failure.reason();
    if (failure.systemError() != 0)
        return std::strerror(failure.systemError());
    struct stat info;
    // Something exists there that is neither a regular file nor a directory, such as a pipe or a
    // device; stat follows links, so a link to one counts too.
    if (failure.kind() == ErrorKind::PathFileAccess && !failure.path().empty() &&
        ::stat(failure.path().c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
        if (std::find(m_inputs.begin(), m_inputs.end(), failure.path()) != m_inputs.end())
            return messageText(MessageId::ReasonInputNotAFile);
        return messageText(MessageId::ReasonOutputNotAFile);
    }
    return kindReason(failure.kind());
}

void RunConsole::printFailureLine(const std::string& path, const std::string& reason) const
{
    // printable escapes line breaks here, so a name holding one still makes a single line: LF
    // becomes \x0a.
    printError("ombrixutils: " + m_command + ": " + printable(shown(path)) + ": " + printable(reason) + "\n");
}

int RunConsole::finish(const RunResult& result)
{
    // Strict turns only a success into 3; a failed run gives 1 whatever its warnings.
    if (result.succeeded())
        return m_choices.strict && (result.warnings > 0 || m_warned) ? kRunWarned : kRunSucceeded;
    const std::string input = m_inputs.empty() ? std::string() : m_inputs.front();
    if (result.failure) {
        printFailureLine(result.failure->path().empty() ? input : result.failure->path(), reasonFor(*result.failure));
    } else if (result.stoppedBy) {
        // A check that stopped the run: its message says why.
        const std::string text = shown(result.stoppedBy->text());
        // Only the first line fits the one-line form; without a break, find_first_of gives npos
        // and the whole text is kept.
        printFailureLine(input, text.substr(0, text.find_first_of("\r\n")));
    }
    return kRunFailed;
}

} // namespace ombrix

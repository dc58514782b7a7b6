#pragma once

#include "core/common/RunMessage.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace ombrix {

// The numbered kinds of failure that the tools' messages show.
namespace ErrorKind {
constexpr int InvalidArgument = 5;
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int SubscriptOutOfRange = 9;
constexpr int BadFileName = 52;
constexpr int FileNotFound = 53;
constexpr int FileAlreadyOpen = 55;
constexpr int DeviceIo = 57;
constexpr int DiskFull = 61;
constexpr int InputPastEnd = 62;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
} // namespace ErrorKind

// The one failure type of a run. It is thrown where the failure happens and
// caught once, at the run's boundary, by the tool's failure report.
//
// Where a file is concerned it carries its path (as the system was given it)
// and the system's error number, when the system gave one, so that a front
// end can say which file failed and why; the tools' messages show the kind.
class Failure : public std::runtime_error {
public:
    explicit Failure(int kind);
    Failure(int kind, std::string path, int systemError = 0);
    // A failure with a message of its own, which the tool's failure report
    // shows in place of the one its kind would give, and the reason in a few
    // words, for a front end that names the file.
    static Failure withMessage(int kind, std::string path, RunMessage message, RunMessage reason);
    int kind() const { return m_kind; }
    // None when the kind gives the message.
    const std::optional<RunMessage>& message() const { return m_message; }
    // The words of the message and of the reason; empty when there are none.
    std::string text() const { return m_message ? m_message->text() : std::string(); }
    std::string reason() const { return m_reason ? m_reason->text() : std::string(); }
    // Empty when no file is concerned.
    const std::string& path() const { return m_path; }
    // The errno of the failed call, or 0.
    int systemError() const { return m_systemError; }

private:
    int m_kind;
    std::string m_path;
    int m_systemError = 0;
    std::optional<RunMessage> m_message;
    std::optional<RunMessage> m_reason;
};

// Inside a catch (...) at a run's boundary: the failure being handled. A
// Failure is itself; memory refused (std::bad_alloc) gives one of kind
// OutOfMemory, so that the run ends with its failure report, its channels
// closed and its temporary files removed, and the program goes on. Anything
// else is no failure of the run and is thrown on.
Failure handledFailure();

} // namespace ombrix

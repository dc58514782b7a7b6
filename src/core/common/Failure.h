#pragma once

#include <stdexcept>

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
class Failure : public std::runtime_error {
public:
    explicit Failure(int kind);
    int kind() const { return m_kind; }

private:
    int m_kind;
};

// Inside a catch (...) at a run's boundary: the kind of the failure being
// handled. A Failure gives its own kind; memory refused (std::bad_alloc) gives
// OutOfMemory, so that the run ends with its failure report, its channels
// closed and its temporary files removed, and the program goes on. Anything
// else is no failure of the run and is thrown on.
int handledFailureKind();

} // namespace ombrix

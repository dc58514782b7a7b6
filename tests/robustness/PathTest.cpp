#include <gtest/gtest.h>

#include "support/ChannelTools.h"
#include "core/common/Failure.h"
#include "support/FaultySystemCalls.h"
#include "support/InputsUnchanged.h"
#include "support/TestSupport.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace ombrix::test {
namespace {

// Each case ends in the tool's own report, changes nothing that is there,
// leaves no file open, and the next run works.
class Paths : public ::testing::Test {
protected:
    // Records the untouched paths before the run; they may include files that do not exist and
    // must not appear. The good run that follows has its own folder, clear of the bad entries, but
    // the same runs object, so state left over from the failure would show.
    void expectRun(const ChannelTool& tool, const ChannelTool::Paths& typed, const std::vector<std::string>& report,
                   const std::vector<std::string>& untouched)
    {
        InputsUnchanged unchanged(untouched);
        EXPECT_TRUE(reportMatches(report, tool.run(runs, typed)));
        EXPECT_EQ(calls.openFiles(), 0);
        EXPECT_TRUE(unchanged.unchanged());
        TempDir good;
        const ChannelTool::Paths inputs = writeInputs(tool, good.path(), 2);
        EXPECT_EQ(tool.run(runs, inputs), tool.success(inputs));
    }

    FixedToday today;
    FaultySystemCalls calls;
    ToolRuns runs{{calls, today}};
};

struct BadPath {
    const char* what;
    std::string name;  // in place of one input's file name; "/" starts folders
    int kind;
};

// A name that no file may have, or one longer than the system allows, is a
// bad file name, even where such a file exists; a missing folder is one.
TEST_F(Paths, BadNamesAndMissingFolders)
{
    std::string tooLongPath;
    while (tooLongPath.size() <= 4096)
        tooLongPath += std::string(200, 'p') + "/";
    const std::vector<BadPath> cases = {
        {"star in the name", "it*ms", ErrorKind::BadFileName},
        {"question mark in the name", "it?ms", ErrorKind::BadFileName},
        {"star in a folder", "a*/items", ErrorKind::BadFileName},
        {"name too long", std::string(256, 'n'), ErrorKind::BadFileName},
        {"path too long", tooLongPath + "items", ErrorKind::BadFileName},
        {"missing folder", "none/items", ErrorKind::PathNotFound},
    };
    for (const ChannelTool& tool : channelTools()) {
        for (std::size_t i = 0; i < tool.inputs.size(); ++i) {
            for (const BadPath& c : cases) {
                SCOPED_TRACE(std::string(tool.name) + ", input " + std::to_string(i) + ": " + c.what);
                TempDir dir;
                ChannelTool::Paths typed = writeInputs(tool, dir.path(), 2);
                typed[i] = dir.file(c.name);
                // Puts a usable input under the names with a star or question mark, so that they
                // are refused for the name and not because nothing is there. The long names cannot
                // be created, and the folder "none" has to stay missing.
                if (c.name.size() < 255 && c.name.find("none") == std::string::npos) {
                    std::filesystem::create_directories(std::filesystem::path(typed[i]).parent_path());
                    writeFile(typed[i], tool.input(static_cast<int>(i), 2));
                }
                ChannelTool::Paths untouched = typed;
                for (const std::string& output : tool.outputs)
                    untouched.push_back(dir.file(output));
                // The outputs are watched only if the failing input is one the tool opens before
                // them: with inputsBeforeOutputs at 1, a bad input 0 must leave them alone, but a
                // bad input 1 may find them begun.
                expectRun(tool, typed, tool.failure(c.kind, typed[i]), i < tool.inputsBeforeOutputs ? untouched : typed);
            }
        }
    }
}

void makeSocket(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // The zeros matter, as copy() adds no end to the string; the length check below keeps at least
    // one byte of sun_path free for it.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    // bind() makes the entry in the file system, and it stays there after the descriptor is
    // closed.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

enum class Special { Fifo, Socket, Folder, LinkToZero, LinkToNull };

// ASSERT_ macros return from the function they stand in, so this one and makeSocket have to return
// void. Opening a FIFO to read normally waits for a writer, and /dev/zero has no end, so a tool
// that tried either could hang instead of failing.
void makeSpecial(Special kind, const std::string& path)
{
    switch (kind) {
    case Special::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
    case Special::Socket: makeSocket(path); break;
    case Special::Folder: std::filesystem::create_directory(path); break;
    case Special::LinkToZero: std::filesystem::create_symlink("/dev/zero", path); break;
    case Special::LinkToNull: std::filesystem::create_symlink("/dev/null", path); break;
    }
}

// Anything but a regular file, as an input or as an output, fails like a
// folder and at once: a device or a FIFO is never read from or written to.
TEST_F(Paths, NoRegularFileFailsWithAccessError)
{
    const std::vector<std::pair<const char*, Special>> kinds = {{"FIFO", Special::Fifo},
                                                                {"socket", Special::Socket},
                                                                {"folder", Special::Folder},
                                                                {"link to /dev/zero", Special::LinkToZero},
                                                                {"link to /dev/null", Special::LinkToNull}};
    for (const ChannelTool& tool : channelTools()) {
        std::vector<std::string> files = tool.inputs;
        files.insert(files.end(), tool.outputs.begin(), tool.outputs.end());
        for (const std::string& file : files) {
            for (const auto& [what, kind] : kinds) {
                SCOPED_TRACE(std::string(tool.name) + ": " + file + " is a " + what);
                const auto input = std::find(tool.inputs.begin(), tool.inputs.end(), file);
                const bool beforeOutputs = input - tool.inputs.begin() < static_cast<long>(tool.inputsBeforeOutputs);
                TempDir dir;
                const ChannelTool::Paths typed = writeInputs(tool, dir.path(), 2);
                std::filesystem::remove(dir.file(file));
                makeSpecial(kind, dir.file(file));
                ChannelTool::Paths untouched = typed;
                for (const std::string& output : tool.outputs)
                    if (beforeOutputs || output == file)
                        untouched.push_back(dir.file(output));
                expectRun(tool, typed, tool.failure(ErrorKind::PathFileAccess, typed[0]), untouched);
            }
        }
        // The devices typed through the drive, whose folder stands in for
        // the root folder and holds links to them in its dev folder: what a
        // run might write beside them lands in the tests' own folder.
        const DriveFolder drive;
        const std::string dev = drive.path() + "/dev";
        std::filesystem::create_directory(dev);
        for (const char* device : {"zero", "null", "urandom"})
            std::filesystem::create_symlink(std::string("/dev/") + device, dev + "/" + device);
        for (const char* device : {"C:\\dev\\zero", "C:\\dev\\null", "C:\\dev\\urandom", "C:\\"}) {
            SCOPED_TRACE(std::string(tool.name) + " reading " + device);
            TempDir dir;
            ChannelTool::Paths typed = writeInputs(tool, dir.path(), 2);
            typed[0] = device;
            expectRun(tool, typed, tool.failure(ErrorKind::PathFileAccess, typed[0]), {});
            EXPECT_EQ(filesIn(drive.path()), std::vector<std::string>{"dev"});
            EXPECT_EQ(filesIn(dev), (std::vector<std::string>{"null", "urandom", "zero"}));
        }
    }
}

} // namespace
} // namespace ombrix::test

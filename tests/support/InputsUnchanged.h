#pragma once

#include <gtest/gtest.h>

#include <sys/types.h>

#include <ctime>
#include <string>
#include <vector>

namespace ombrix::test {

// Records the inputs of a run (bytes, permission bits, modification time) so a
// test can check afterwards that the run changed none of them:
//
//     InputsUnchanged inputs({items});
//     ... run ...
//     EXPECT_TRUE(inputs.unchanged());
//
// A path that does not exist when recorded must still not exist afterwards.
class InputsUnchanged {
public:
    InputsUnchanged() = default;
    explicit InputsUnchanged(const std::vector<std::string>& paths);
    void add(const std::string& path);
    ::testing::AssertionResult unchanged() const;

private:
    struct Snapshot {
        std::string path;
        bool exists = false;
        std::string bytes;
        mode_t permissions = 0;
        timespec modified{};
    };
    static Snapshot take(const std::string& path);

    std::vector<Snapshot> m_inputs;
};

// For a run whose job is renaming: records the content of every regular file
// of a folder, so a test can check that each content still exists under some
// name in the folder afterwards. Names listed as dropped (files the run is
// meant to delete) are left out of the check.
class ContentsKept {
public:
    explicit ContentsKept(const std::string& folder, const std::vector<std::string>& dropped = {});
    ::testing::AssertionResult kept() const;

private:
    std::string m_folder;
    std::vector<std::pair<std::string, std::string>> m_contents;
};

} // namespace ombrix::test

#include "core/common/ReadBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace ombrix;

// Every buffer starts on a page boundary (malloc would put the larger ones 16
// bytes past one, where the kernel's copy into them is slow), zeroed.
TEST(ReadBuffer, StartsOnAPageBoundaryZeroed)
{
    for (const std::size_t size : {std::size_t{1}, std::size_t{4096}, std::size_t{128 * 1024}, std::size_t{1 << 20}}) {
        SCOPED_TRACE(std::to_string(size));
        ReadBuffer buffer(size);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffer.data()) % ReadBuffer::kAlignmentBytes, 0u);
        EXPECT_EQ(buffer.size(), size);
        EXPECT_EQ(buffer[0], 0);
        EXPECT_EQ(buffer[size - 1], 0);
        buffer[size - 1] = 'x';
        EXPECT_EQ(buffer.data()[size - 1], 'x');
    }
}

#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace ombrix {

// A block that the system reads a file into, starting on a page boundary.
// malloc puts a block of 128 KiB or more 16 bytes past the start of a page
// of its own, and on some processors (this machine's AMD EPYC) the kernel
// copies the page cache to such a place about five times slower than to any
// other: reading 48 MB took 20 ms there against 4 ms at a page boundary.
class ReadBuffer {
public:
    explicit ReadBuffer(std::size_t size) : m_size(size), m_bytes(new (kAlignment) char[size + kSlack]()) {}

    // Bytes past size() that may be read, whatever they hold, so that a text
    // lying in the block can be looked at in whole blocks of 16 to its end.
    static constexpr std::size_t kSlack = 64;

    char* data() { return m_bytes.get(); }
    const char* data() const { return m_bytes.get(); }
    std::size_t size() const { return m_size; }
    char& operator[](std::size_t i) { return m_bytes[i]; }
    const char& operator[](std::size_t i) const { return m_bytes[i]; }

    static constexpr std::size_t kAlignmentBytes = 4096;

private:
    static constexpr std::align_val_t kAlignment{kAlignmentBytes};
    struct Release {
        void operator()(char* bytes) const { ::operator delete[](bytes, kAlignment); }
    };

    std::size_t m_size;
    std::unique_ptr<char[], Release> m_bytes;
};

} // namespace ombrix

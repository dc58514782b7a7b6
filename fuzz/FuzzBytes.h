#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ombrix::fuzz {

// A fuzz input taken apart front to back: single bytes for settings, then
// parts of a length the input itself gives, then the rest.
class FuzzBytes {
public:
    FuzzBytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    // The next byte, 0 once the input is used up.
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    // A part whose length (two bytes) is cut to what is left.
    std::string part()
    {
        const std::size_t wanted = byte() | static_cast<std::size_t>(byte()) << 8;
        const std::size_t length = wanted % (left() + 1);
        std::string text(reinterpret_cast<const char*>(m_data) + m_at, length);
        m_at += length;
        return text;
    }
    std::string rest()
    {
        std::string text(reinterpret_cast<const char*>(m_data) + m_at, left());
        m_at = m_size;
        return text;
    }
    std::size_t left() const { return m_size - m_at; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

} // namespace ombrix::fuzz

#include "windows/common/RowTexts.h"

#include <algorithm>
#include <cstddef>
#include <new>

namespace ombrix {

RowTexts::~RowTexts() { releaseBlock(); }

QString RowTexts::make(std::string_view utf8)
{
    // UTF-8 never takes fewer bytes than UTF-16 takes units (an invalid byte
    // becomes one replacement character); one more for the terminating null
    // that every QString's data carries.
    const qsizetype most = static_cast<qsizetype>(utf8.size()) + 1;
    if (m_end - m_free < most)
        startBlock(std::max(most, kBlockCharacters));
    char16_t* const start = m_free;
    // Widened as ASCII in one pass the compiler can vectorise; a row with any
    // byte beyond ASCII is read again as UTF-8.
    unsigned char seen = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        start[i] = byte;
        seen |= byte;
    }
    char16_t* end = start + utf8.size();
    if (seen & 0x80)
        end = reinterpret_cast<char16_t*>(m_decoder.appendToBuffer(
            reinterpret_cast<QChar*>(start), QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size()))));
    *end = u'\0';
    m_free = end + 1;
    // The text's own reference to the block, which the string releases.
    m_block->ref();
    return QString(QString::DataPointer(m_block, start, end - start));
}

void RowTexts::startBlock(qsizetype characters)
{
    releaseBlock();
    auto [header, data] = QTypedArrayData<char16_t>::allocate(characters);
    if (!header)
        throw std::bad_alloc();
    m_block = header;
    m_free = data;
    m_end = data + characters;
}

void RowTexts::releaseBlock()
{
    if (m_block && !m_block->deref())
        QTypedArrayData<char16_t>::deallocate(m_block);
    m_block = nullptr;
    m_free = m_end = nullptr;
}

} // namespace ombrix

#pragma once

#include <QString>
#include <QStringDecoder>

#include <string_view>

namespace ombrix {

// Makes the texts of a list's rows, many to a block of characters: each text
// is a view of its place in the block that shares the block's reference
// count, instead of an allocation of its own. A run that lists tens of
// thousands of rows then allocates (and has the system map) a block per few
// hundred rows instead of a string per row. The texts are ordinary QStrings:
// a block lives as long as any text made in it, a text copied elsewhere
// stays valid, and a text that is changed gets a copy of its own.
class RowTexts {
public:
    RowTexts() = default;
    RowTexts(const RowTexts&) = delete;
    RowTexts& operator=(const RowTexts&) = delete;
    ~RowTexts();

    // The row's text from its UTF-8 bytes (as QString::fromUtf8 reads them).
    QString make(std::string_view utf8);

private:
    static constexpr qsizetype kBlockCharacters = 16384;

    void startBlock(qsizetype characters);
    void releaseBlock();

    QTypedArrayData<char16_t>* m_block = nullptr;
    char16_t* m_free = nullptr;
    char16_t* m_end = nullptr;
    QStringDecoder m_decoder{QStringConverter::Utf8, QStringConverter::Flag::Stateless};
};

} // namespace ombrix

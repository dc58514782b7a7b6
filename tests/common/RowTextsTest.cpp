/*
 * Checks that the strings RowTexts::make builds from UTF-8 equal those of QString::fromUtf8, and
 * that they stay so whatever happens around them. The texts lie together in blocks, so they are
 * compared again after more texts were made, after their maker is gone and after a neighbour was
 * changed.
 */
#include "windows/common/RowTexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace ombrix;

namespace {

// Every row text as QString::fromUtf8 makes it, null after its last character.
void expectLikeFromUtf8(const QString& text, const std::string& utf8)
{
    EXPECT_EQ(text, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    // Comparing two QStrings does not look at the unit behind the last character, so the null is
    // checked on its own.
    EXPECT_EQ(text.utf16()[text.size()], u'\0');
}

} // namespace

TEST(RowTexts, EachTextReadsAsFromUtf8)
{
    struct Row {
        const char* what;
        std::string utf8;
    };
    // The rose takes four bytes in UTF-8 and two units in a QString, and invalid bytes become
    // replacement characters, so lengths differ between the two. The literal is split before "cf."
    // because c and f are hex digits and would be read into the escape.
    const Row rows[] = {
        {"plain", " 5      Abies alba"},
        {"empty", ""},
        {"accents and signs", " 12     Picea \xC3\xA9xc\xC3\xA9lsa \xE2\x80\x9C" "cf.\xE2\x80\x9D 10\xC2\xB2"},
        {"beyond the first plane", " 7      Rosa \xF0\x9F\x8C\xB9"},
        {"invalid bytes", " 8      Abies \xFF\xC3 alba \xE9"},
        {"longer than a block", std::string(40000, 'x')},
    };
    RowTexts texts;
    std::vector<QString> made;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        made.push_back(texts.make(row.utf8));
        expectLikeFromUtf8(made.back(), row.utf8);
    }
    // The texts made first are unchanged by the ones made after them.
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(rows[i].what);
        expectLikeFromUtf8(made[i], rows[i].utf8);
    }
}

TEST(RowTexts, TextsOutliveTheirMakerAndChangeAlone)
{
    std::vector<QString> kept;
    std::vector<std::string> utf8;
    {
        auto texts = std::make_unique<RowTexts>();
        // Enough rows for several blocks.
        for (int i = 0; i < 3000; ++i) {
            utf8.push_back(" " + std::to_string(i) + "      Genus" + std::to_string(i) + " species");
            kept.push_back(texts->make(utf8.back()));
        }
    }
    // The maker was destroyed with the scope above, so the strings themselves must keep their
    // blocks alive.
    for (std::size_t i = 0; i < kept.size(); ++i)
        ASSERT_EQ(kept[i], QString::fromStdString(utf8[i])) << "row " << i;

    RowTexts texts;
    QString first = texts.make("Abies alba");
    const QString second = texts.make("Picea abies");
    // Growing the first text must not write over the second, which was made right after it.
    first.append(QStringLiteral(" var. nebrodensis"));
    first[0] = u'a';
    EXPECT_EQ(first, "abies alba var. nebrodensis");
    EXPECT_EQ(second, "Picea abies");

    // The last text of a block, changed in the block's own space.
    QString alone;
    {
        RowTexts maker;
        alone = maker.make("Abies");
    }
    alone.append(QStringLiteral(" alba"));
    alone.prepend(QStringLiteral("* "));
    EXPECT_EQ(alone, "* Abies alba");
    // Five characters have grown to twelve, and the null must have moved along to index 12.
    EXPECT_EQ(alone.utf16()[alone.size()], u'\0');
}

#include "FormTable.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

namespace ombrix::test {
namespace {

struct MappedFont {
    const char* original;
    QStringList installed; // the families it may be drawn in
};

const MappedFont kMappedFonts[] = {
    {"Bookman Old Style", {"URW Bookman", "TeX Gyre Bonum"}},
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    {"System", {"Liberation Sans", "DejaVu Sans"}},
};

// The family a font is drawn in, without the foundry that the font database
// adds where two foundries offer one family ("URW Bookman [urw]").
QString drawnFamily(const QFont& font) { return QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0); }

TEST(Fonts, OriginalFamiliesResolveToInstalledFonts)
{
    for (const MappedFont& mapped : kMappedFonts) {
        SCOPED_TRACE(mapped.original);
        const QFont font(QString::fromLatin1(mapped.original));
        EXPECT_TRUE(mapped.installed.contains(drawnFamily(font), Qt::CaseInsensitive))
            << "drawn in " << QFontInfo(font).family().toStdString();
        EXPECT_TRUE(QFontDatabase::families().contains(QFontInfo(font).family()));
        EXPECT_FALSE(QFontDatabase::families().contains(QString::fromLatin1(mapped.original)))
            << "the original is not installed here, so the mapping is what draws it";
    }
}

TEST(Fonts, BoldSystemIsDrawnBold)
{
    QFont font(QStringLiteral("System"));
    font.setPointSizeF(9.75);
    font.setWeight(QFont::Bold);
    EXPECT_TRUE(QFontInfo(font).bold());
}

TEST(Fonts, ControlsDefaultToMsSansSerif)
{
    const QFont font = QApplication::font();
    EXPECT_EQ(font.family(), QStringLiteral("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.25);
}

} // namespace
} // namespace ombrix::test

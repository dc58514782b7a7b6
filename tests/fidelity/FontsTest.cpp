#include "FormTable.h"
#include "windows/common/FontStandIns.h"
#include "windows/common/FormControls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>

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

TEST(Fonts, StandInsDrawTheFamiliesTheOriginalsMapTo)
{
    for (const MappedFont& mapped : kMappedFonts) {
        SCOPED_TRACE(mapped.original);
        const QString original = QString::fromLatin1(mapped.original);
        const QString standIn = standInFamily(original);
        EXPECT_TRUE(QFontDatabase::families().contains(standIn)) << standIn.toStdString();
        EXPECT_EQ(drawnFamily(QFont(standIn)), drawnFamily(QFont(original)));
    }
    // A family without stand-ins is asked for as it is.
    EXPECT_EQ(standInFamily(QStringLiteral("Courier New")), QStringLiteral("Courier New"));
}

TEST(Fonts, BookmanIsDrawnFromItsOpenTypeFacesRatherThanType1)
{
    // fonts-urw-base35 offers URW Bookman twice, as Type 1 and as OpenType;
    // an OpenType face has the tables of the sfnt format, a Type 1 face none.
    const QRawFont face = QRawFont::fromFont(formFont(Fonts::Bookman, 20.25));
    ASSERT_TRUE(face.isValid());
    EXPECT_FALSE(face.fontTable("head").isEmpty());
    EXPECT_EQ(face.familyName().section(QStringLiteral(" ["), 0, 0), QStringLiteral("URW Bookman"));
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
    EXPECT_EQ(font.family(), standInFamily(Fonts::SansSerif));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.25);
}

} // namespace
} // namespace ombrix::test

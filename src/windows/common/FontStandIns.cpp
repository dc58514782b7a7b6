#include "windows/common/FontStandIns.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace ombrix {

namespace {

// Whether fontconfig knows a face of family from foundry in an OpenType or
// TrueType file (fontconfig names their formats "CFF" and "TrueType").
bool offersOpenTypeFaces(const QString& family, const QString& foundry)
{
    const QByteArray familyName = family.toUtf8();
    const QByteArray foundryName = foundry.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyName.constData()));
    FcPatternAddString(pattern, FC_FOUNDRY, reinterpret_cast<const FcChar8*>(foundryName.constData()));
    FcObjectSet* wanted = FcObjectSetBuild(FC_FONTFORMAT, nullptr);
    FcFontSet* faces = FcFontList(nullptr, pattern, wanted);
    bool offered = false;
    for (int i = 0; faces && i < faces->nfont && !offered; ++i) {
        FcChar8* format = nullptr;
        if (FcPatternGetString(faces->fonts[i], FC_FONTFORMAT, 0, &format) == FcResultMatch) {
            const char* name = reinterpret_cast<const char*>(format);
            offered = qstrcmp(name, "CFF") == 0 || qstrcmp(name, "TrueType") == 0;
        }
    }
    if (faces)
        FcFontSetDestroy(faces);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return offered;
}

// The entry of the font database to ask for, of those that offer family:
// "Family" alone, or one "Family [Foundry]" for each foundry. Where the
// foundries differ in format, OpenType or TrueType faces are taken before
// Type 1 ones: FreeType opens a Type 1 face only by decrypting and running its
// whole font program, which took a tenth of the program's start.
QString databaseEntry(const QStringList& entries, const QString& family)
{
    if (entries.size() > 1) {
        for (const QString& entry : entries) {
            const QString foundry = entry.section(QLatin1Char('['), 1).chopped(1);
            if (offersOpenTypeFaces(family, foundry))
                return entry;
        }
    }
    return entries.front();
}

QString findStandIn(const QString& original)
{
    const QStringList installed = QFontDatabase::families();
    // Qt keeps the stand-ins in lower case.
    for (const QString& standIn : QFont::substitutes(original)) {
        QStringList entries;
        QString family;
        for (const QString& entry : installed) {
            const QString entryFamily = entry.section(QStringLiteral(" ["), 0, 0);
            if (entryFamily.compare(standIn, Qt::CaseInsensitive) == 0) {
                entries << entry;
                family = entryFamily;
            }
        }
        if (!entries.isEmpty())
            return databaseEntry(entries, family);
    }
    return original;
}

} // namespace

void installFontSubstitutes()
{
    QFont::insertSubstitutions(Fonts::Bookman, {QStringLiteral("URW Bookman"), QStringLiteral("URW Bookman L"),
                                                QStringLiteral("TeX Gyre Bonum")});
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(Fonts::SansSerif, sans);
    QFont::insertSubstitutions(Fonts::System, sans);
}

QString standInFamily(const QString& original)
{
    // A font that asks for the original fails its lookup first, and each
    // failure sends Qt through fontconfig's search of every installed face
    // for fallbacks, which took a seventh of the program's start. Asking for
    // the stand-in draws the same face without it.
    static QHash<QString, QString> found;
    auto known = found.constFind(original);
    if (known == found.constEnd())
        known = found.insert(original, findStandIn(original));
    return *known;
}

} // namespace ombrix

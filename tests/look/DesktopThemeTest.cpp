#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <cstdlib>

namespace ombrix::test {
namespace {

// The pictures LookRenderer saves; a message box's text may stand in a wider
// label (the box grows to hold its title in the desktop's title-bar font),
// which the box's back colour fills.
struct Picture {
    const char* name;
    bool mayBeWider = false;
};
const Picture kPictures[] = {{"launcher"}, {"menu"},          {"pick-help"}, {"pick"},  {"message-text", true},
                             {"message-button"}, {"pick-finished"}, {"names"}, {"dialog"}};
// A message box's back colour.
const QColor kBoxBack(0xef, 0xef, 0xef);

// How far one colour channel of a pixel may stray: the same controls, drawn
// in the same fonts, agree to the bit, but an anti-aliased edge may not.
constexpr int kChannelTolerance = 8;

// A desktop's colour scheme for the qt6ct platform theme: its colours of
// every palette role, the same for the active, inactive and disabled groups.
struct Scheme {
    const char* name;
    // 21 roles in QPalette's order: window text, button, light, midlight,
    // dark, mid, text, bright text, button text, base, window, shadow,
    // highlight, highlighted text, link, visited link, alternate base, no
    // role, tool tip base, tool tip text, placeholder text.
    const char* colours;
    // The desktop's font, which no control may take on.
    const char* font;
    // The scheme's window colour and the font's family, as the application
    // takes them on.
    const char* inForce;
};

const Scheme kSchemes[] = {
    // qt6ct's own "darker" scheme (as shipped in /usr/share/qt6ct/colors).
    {"darker",
     "#ffffffff, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ffffffff, #ffffffff, #ffffffff, "
     "#ff3d3d3d, #ff222020, #ffe7e4e0, #ff12608a, #fff9f9f9, #ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, "
     "#ff3f3f36, #ffffffff, #80ffffff",
     "DejaVu Serif,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1", "#222020 DejaVu Serif"},
    // A high-contrast one: yellow on black, a green selection.
    {"high contrast",
     "#ffffff00, #ff000000, #ffffffff, #ff808080, #ff404040, #ff606060, #ffffff00, #ffffffff, #ffffff00, "
     "#ff000000, #ff000000, #ffffffff, #ff00ff00, #ff000000, #ff00ffff, #ffff00ff, #ff202020, #ffffff00, "
     "#ff000000, #ffffff00, #80ffff00",
     "DejaVu Sans Mono,11,-1,5,700,1,0,0,0,0,0,0,0,0,0,1", "#000000 DejaVu Sans Mono"},
};

// Runs the renderer into folder under env: empty when it saved every
// picture, else what it said.
std::string render(const QString& folder, const QProcessEnvironment& env)
{
    QProcess renderer;
    renderer.setProcessEnvironment(env);
    renderer.setProcessChannelMode(QProcess::MergedChannels);
    renderer.start(QStringLiteral(OMBRIX_LOOK_RENDERER), {folder});
    const bool finished = renderer.waitForFinished(120000);
    if (!finished) {
        renderer.kill();
        renderer.waitForFinished();
    }
    const std::string said = renderer.readAll().toStdString();
    if (finished && renderer.exitStatus() == QProcess::NormalExit && renderer.exitCode() == 0)
        return {};
    return "the renderer failed: " + said;
}

QProcessEnvironment baseEnvironment(const TempDir& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(home.path()));
    env.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    env.remove(QStringLiteral("QT_STYLE_OVERRIDE"));
    return env;
}

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= kChannelTolerance && std::abs(a.green() - b.green()) <= kChannelTolerance
           && std::abs(a.blue() - b.blue()) <= kChannelTolerance;
}

// The first pixel where the two pictures differ by more than the tolerance,
// as text; empty when they agree. With mayBeWider, actual may go on to the
// right of expected in the box's back colour.
std::string firstDifference(const QImage& expected, const QImage& actual, bool mayBeWider)
{
    const bool sizeAgrees = actual.height() == expected.height() &&
                            (actual.width() == expected.width() || (mayBeWider && actual.width() > expected.width()));
    if (!sizeAgrees)
        return "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height()) + ", not " +
               std::to_string(expected.width()) + "x" + std::to_string(expected.height());
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QColor want = x < expected.width() ? expected.pixelColor(x, y) : kBoxBack;
            const QColor seen = actual.pixelColor(x, y);
            if (!near(want, seen))
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + " is " + seen.name().toStdString() +
                       ", not " + want.name().toStdString();
        }
    }
    return {};
}

TEST(DesktopTheme, WindowsLookTheSameUnderADesktopColourSchemeAndFont)
{
    const TempDir plainHome;
    const TempDir plainPictures;
    ASSERT_EQ(render(QString::fromStdString(plainPictures.path()), baseEnvironment(plainHome)), "");

    for (const Scheme& scheme : kSchemes) {
        SCOPED_TRACE(scheme.name);
        const TempDir home;
        const TempDir pictures;
        QDir(QString::fromStdString(home.path())).mkpath(QStringLiteral("qt6ct/colors"));
        writeFile(home.file("qt6ct/colors/scheme.conf"),
                  std::string("[ColorScheme]\nactive_colors=") + scheme.colours + "\ninactive_colors=" +
                      scheme.colours + "\ndisabled_colors=" + scheme.colours + "\n");
        writeFile(home.file("qt6ct/qt6ct.conf"), "[Appearance]\ncolor_scheme_path=" +
                                                     home.file("qt6ct/colors/scheme.conf") +
                                                     "\ncustom_palette=true\nstyle=Fusion\n[Fonts]\ngeneral=\"" +
                                                     scheme.font + "\"\nfixed=\"" + scheme.font + "\"\n");
        QProcessEnvironment env = baseEnvironment(home);
        env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("qt6ct"));
        ASSERT_EQ(render(QString::fromStdString(pictures.path()), env), "");
        ASSERT_EQ(readFile(pictures.file("desktop.txt")), scheme.inForce);

        for (const Picture& picture : kPictures) {
            SCOPED_TRACE(picture.name);
            const QString file = QString::fromLatin1(picture.name) + QStringLiteral(".png");
            const QImage plain(QString::fromStdString(plainPictures.file(file.toStdString())));
            const QImage themed(QString::fromStdString(pictures.file(file.toStdString())));
            ASSERT_FALSE(plain.isNull());
            ASSERT_FALSE(themed.isNull());
            EXPECT_EQ(firstDifference(plain, themed, picture.mayBeWider), "");
        }
    }
}

} // namespace
} // namespace ombrix::test

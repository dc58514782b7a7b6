/*
 * Compares what the program's style draws with what a fresh copy of its base style draws, image
 * against image, for group boxes and for the menu overflow icons. The last test shows the launcher
 * and then looks at the files mapped into the process for image plugins.
 */
#include "windows/launcher/LauncherWindow.h"
#include "windows/common/FixedLook.h"
#include "windows/common/FontStandIns.h"
#include "windows/common/FormFonts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

using namespace ombrix;

namespace {

// The style the program's style draws on, made afresh without the program's
// changes.
std::unique_ptr<QStyle> plainBaseStyle()
{
    // Null if the application's style is not a proxy style; the tests assert on the result before
    // they draw with it.
    const auto* programStyle = qobject_cast<QProxyStyle*>(QApplication::style());
    if (!programStyle)
        return nullptr;
    return std::unique_ptr<QStyle>(QStyleFactory::create(programStyle->baseStyle()->name()));
}

QImage drawnBox(const QString& title, bool checkable, QStyle* style)
{
    QGroupBox box(title);
    // Without a style the box keeps the application's, which is the one under test. A widget does
    // not own a style set on it, so the caller keeps the base style alive while the box is drawn.
    if (style)
        box.setStyle(style);
    // Palette, font and size are the same for both drawings, which leaves the style as the only
    // difference between them.
    box.setPalette(fixedPalette());
    box.setFont(formFont(Fonts::System, 9.75, true));
    box.setCheckable(checkable);
    box.resize(225, 105);
    QImage image(box.size(), QImage::Format_ARGB32);
    // A new QImage has undefined contents. The fill gives pixels that the box leaves unpainted the
    // same value in both images.
    image.fill(Qt::cyan);
    box.render(&image);
    return image;
}

} // namespace

TEST(ProgramStyle, DrawsGroupBoxFramesAsItsBaseStyleDoes)
{
    const std::unique_ptr<QStyle> base = plainBaseStyle();
    ASSERT_TRUE(base);
    const struct {
        const char* name;
        QString title;
        bool checkable;
    } cases[] = {
        {"with a title", QStringLiteral("Program"), false},
        {"without a title", QString(), false},
        {"checkable, without a title", QString(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drawnBox(c.title, c.checkable, nullptr), drawnBox(c.title, c.checkable, base.get()));
    }
}

TEST(ProgramStyle, MenuOverflowIconIsTheBaseStyles)
{
    const std::unique_ptr<QStyle> base = plainBaseStyle();
    ASSERT_TRUE(base);
    for (const QStyle::StandardPixmap icon :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(icon);
        const QImage expected = base->standardIcon(icon).pixmap(16).toImage();
        // Two null images compare equal, so a base style without this icon would otherwise let the
        // check pass with nothing drawn.
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(QApplication::style()->standardIcon(icon).pixmap(16).toImage(), expected);
    }
}

// Loading every image plugin installed (and the libraries they need) to read
// the style's own PNG images took a tenth of the launcher's start.
TEST(ProgramStyle, LauncherIsDrawnWithoutLoadingImagePlugins)
{
    LauncherWindow launcher;
    launcher.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&launcher));
    launcher.grab();
    // Linux lists here each file mapped into the process, loaded plugins with their paths among
    // them. The list covers the whole process, so a plugin that an earlier test loaded and left in
    // place would show up as well.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_FALSE(maps.readAll().contains("/imageformats/"));
}

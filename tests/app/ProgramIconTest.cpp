/*
 * Checks the program's icon as pixels: first by itself at a range of sizes, then on the launcher,
 * the tool and help windows, a dialog and a message box. All comparisons go through one helper
 * that draws an icon into an image of a fixed pixel format, so two icons count as equal if they
 * look the same at that size.
 */
#include "windows/launcher/LauncherWindow.h"
#include "core/tools/ToolList.h"
#include "windows/common/Messages.h"
#include "windows/common/ProgramStyle.h"
#include "windows/help/HelpWindow.h"
#include "windows/movenew/ChooseNameWindow.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QTimer>

#include <string>

using namespace ombrix;
using namespace ombrix::test;

namespace {

const int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QImage drawn(const QIcon& icon, int size)
{
    // One pixel format for all images, so that the comparisons and the alpha count do not depend
    // on the format the pixmap happens to have.
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The icon as a task bar shows it.
QImage shownIcon(const QWidget* window) { return drawn(window->windowIcon(), 48); }

// Counts fully opaque pixels only; half-transparent edges are left out. At 16 by 16 the test wants
// more than 128 of the 256.
int opaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) == 255;
    return count;
}

} // namespace

TEST(ProgramIcon, IsDrawnAtEverySizeAWindowSystemAsksFor)
{
    const QIcon icon = programIcon();
    for (const int size : kSizes) {
        SCOPED_TRACE(std::to_string(size) + " pixels");
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = drawn(icon, size);
        // QIcon may hand back a smaller pixmap than the one asked for, so the size is checked
        // before the pixels are counted.
        ASSERT_EQ(image.size(), QSize(size, size));
        // The drawing fills most of its square.
        EXPECT_GT(opaquePixels(image), size * size / 2);
    }
}

TEST(ProgramIcon, EveryWindowCarriesIt)
{
    const QImage expected = drawn(programIcon(), 48);
    LauncherWindow launcher;
    launcher.show();
    std::vector<QWidget*> windows{&launcher};
    for (const ToolSpec& tool : toolList()) {
        windows.push_back(launcher.toolWindow(tool.optionButton.objectName));
        windows.push_back(launcher.helpWindow(tool.help.objectName));
    }
    ChooseNameWindow dialog{launcher.toolWindow(QStringLiteral("optMovenew"))};
    windows.push_back(&dialog);
    for (QWidget* window : windows)
        EXPECT_EQ(shownIcon(window), expected) << window->objectName().toStdString();

    // A real message box, looked at while it is up.
    QImage boxIcon;
    QTimer poll;
    // The timer must run before the message is shown, since the box holds up the test until this
    // handler accepts it. If no box ever turns up, boxIcon stays null and the last comparison
    // fails.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxIcon = shownIcon(box);
            box->accept();
        }
    });
    poll.start(10);
    Messages::show("A message");
    poll.stop();
    EXPECT_EQ(boxIcon, expected);
}

// Draws the program's windows as a user meets them and saves each as a PNG in
// the folder given, for the desktop-theme tests: run once under the default
// look and once under a desktop colour scheme and font, its pictures must be
// the same. The windows: the launcher and its Help menu, the Pick help window,
// Pick ready and finished (its frame disabled) with the message box between,
// Names, and MoveNew's choose-target dialog; and in desktop.txt the window
// colour and the font family the desktop gave the application.
#include "windows/common/ProgramStyle.h"
#include "windows/launcher/LauncherWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

QString g_folder;
bool g_failed = false;

QWidget* shown(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return window;
    return nullptr;
}

void save(QWidget* window, const QString& picture)
{
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "no window for %s\n", qPrintable(picture));
        g_failed = true;
        return;
    }
    QCoreApplication::processEvents();
    if (!window->grab().save(g_folder + QLatin1Char('/') + picture + QStringLiteral(".png"))) {
        std::fprintf(stderr, "%s not saved\n", qPrintable(picture));
        g_failed = true;
    }
}

template <typename T>
T* control(QWidget* window, const char* name)
{
    return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

void openTool(ombrix::LauncherWindow& launcher, const char* option)
{
    control<QRadioButton>(&launcher, option)->click();
    control<QPushButton>(&launcher, "cmdOK")->click();
}

// Runs start, which waits inside a modal window, and calls onModal with each
// modal window that comes up (once each) until start returns.
void whileModal(const std::function<void()>& start, const std::function<void(QWidget*)>& onModal)
{
    QWidget* last = nullptr;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last || !modal->isVisible())
            return;
        last = modal;
        onModal(modal);
    });
    poll.start(10);
    start();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    ombrix::setUpProgramLook(app);
    // The text cursor shown steadily, so that two pictures can agree.
    QApplication::setCursorFlashTime(0);
    g_folder = QString::fromLocal8Bit(argv[1]);

    ombrix::LauncherWindow launcher;
    launcher.show();
    save(&launcher, QStringLiteral("launcher"));

    auto* help = control<QMenu>(&launcher, "mnuHelp");
    help->popup(launcher.mapToGlobal(QPoint(0, 20)));
    save(help, QStringLiteral("menu"));
    help->hide();

    control<QAction>(&launcher, "mnuPick")->trigger();
    save(shown(QStringLiteral("frmPickHelp")), QStringLiteral("pick-help"));

    openTool(launcher, "optPick");
    QWidget* pick = shown(QStringLiteral("frmPick"));
    save(pick, QStringLiteral("pick"));
    // Finish before any Enter: its closing message, then the frame disabled.
    whileModal([&] { control<QPushButton>(pick, "cmdFinish")->click(); },
               [](QWidget* box) {
                   // Its parts: the box itself is made wide enough for its
                   // title in the desktop's title-bar font.
                   save(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")), QStringLiteral("message-text"));
                   save(box->findChild<QPushButton*>(), QStringLiteral("message-button"));
                   static_cast<QMessageBox*>(box)->accept();
               });
    save(pick, QStringLiteral("pick-finished"));
    control<QPushButton>(pick, "cmdCancel")->click();

    openTool(launcher, "optNames");
    QWidget* names = shown(QStringLiteral("frmNames"));
    save(names, QStringLiteral("names"));
    control<QPushButton>(names, "cmdCancel")->click();

    const QTemporaryDir folder;
    QFile(folder.filePath(QStringLiteral("Lone.new"))).open(QIODevice::WriteOnly);
    openTool(launcher, "optMovenew");
    QWidget* movenew = shown(QStringLiteral("frmMoveNew"));
    control<QLineEdit>(movenew, "txtPath")->setText(folder.path());
    whileModal([&] { control<QPushButton>(movenew, "cmdOK")->click(); },
               [](QWidget* modal) {
                   if (modal->objectName() == QStringLiteral("frmChooseName")) {
                       save(modal, QStringLiteral("dialog"));
                       control<QPushButton>(modal, "cmdOK")->click();
                   } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                       box->accept();
                   }
               });
    // What the desktop gave the application, for the test to see that its
    // scheme and font were in force.
    QFile desktop(g_folder + QStringLiteral("/desktop.txt"));
    if (!desktop.open(QIODevice::WriteOnly))
        g_failed = true;
    desktop.write((QApplication::palette().color(QPalette::Window).name() + QLatin1Char(' ') +
                   QApplication::font().family())
                      .toUtf8());
    return g_failed ? 1 : 0;
}

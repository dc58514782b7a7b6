// Drives the program's windows under a real X server for the desktop tests and
// the screenshots. It starts the program as main() does, then reads one
// command a line from standard input and answers each with one line:
//
//   tool OPTION              select a launcher option button and press its OK
//   help MENUITEM            choose an entry of the launcher's Help menu
//   launcher                 show the launcher again, as a tool's return does
//   text WINDOW BOX TEXT...  put TEXT into a text box
//   click WINDOW CONTROL     press a button or option button (answers before
//                            the click runs, so a modal box may follow)
//   wait WINDOW              wait until WINDOW is shown and painted; answers
//                            "shown WINDOW 0xID" with its X window id
//   windows                  "windows NAME:0xID ..." for every shown window
//   drawn WINDOW             "drawn N": the lines the help window WINDOW has
//                            drawn so far
//   ok                       press OK in the message box shown
//   tag WINDOW               "tag TEXT": the window's tag
//   focus WINDOW CONTROL     give the control the input focus
//   rows WINDOW LIST         "rows N": the rows of the list
//   active                   "active WINDOW FOCUS": the window Qt holds active
//                            and its control with the input focus ("-" for none)
//   clicks WINDOW BUTTON     "clicks N": the clicks BUTTON has had since the
//                            first "clicks" that named it (0 then), however
//                            they came (a screen reader's press too)
//
// A window asked to close by the window manager is reported on a line of its
// own, "close WINDOW", whatever the window then does with the request.
#include "windows/launcher/LauncherWindow.h"
#include "windows/common/ProgramStyle.h"
#include "windows/help/HelpWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kShowTimeoutMs = 20000;

void answer(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QString hexId(const QWidget* window) { return QStringLiteral("0x") + QString::number(window->winId(), 16); }

QWidget* shownWindow(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return window;
    return nullptr;
}

class CloseReporter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            answer(QStringLiteral("close ") + watched->objectName());
        return false;
    }
};

class Driver {
public:
    explicit Driver(ombrix::LauncherWindow& launcher) : m_launcher(launcher) {}

    QString run(const QString& line)
    {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString command = words.value(0);
        if (command == QStringLiteral("tool") && words.size() == 2)
            return openTool(words[1]);
        if (command == QStringLiteral("help") && words.size() == 2)
            return chooseHelp(words[1]);
        if (command == QStringLiteral("launcher") && words.size() == 1) {
            m_launcher.showLauncher();
            return QStringLiteral("ok");
        }
        if (command == QStringLiteral("text") && words.size() >= 3) {
            // The text is the rest of the line as written, blanks included.
            const qsizetype start = line.indexOf(words[2]) + words[2].size() + 1;
            return setText(words[1], words[2], line.mid(start));
        }
        if (command == QStringLiteral("click") && words.size() == 3)
            return click(words[1], words[2]);
        if (command == QStringLiteral("wait") && words.size() == 2)
            return waitShown(words[1]);
        if (command == QStringLiteral("windows") && words.size() == 1)
            return listWindows();
        if (command == QStringLiteral("ok") && words.size() == 1)
            return pressOk();
        if (command == QStringLiteral("drawn") && words.size() == 2)
            return drawnLines(words[1]);
        if (command == QStringLiteral("active") && words.size() == 1)
            return activeWindow();
        if (command == QStringLiteral("focus") && words.size() == 3) {
            QWidget* window = shownWindow(words[1]);
            QWidget* control = window ? window->findChild<QWidget*>(words[2]) : nullptr;
            if (!control)
                return QStringLiteral("error no control ") + words[2];
            control->setFocus(Qt::OtherFocusReason);
            return QStringLiteral("ok");
        }
        if (command == QStringLiteral("rows") && words.size() == 3) {
            QWidget* window = shownWindow(words[1]);
            auto* list = window ? window->findChild<QListWidget*>(words[2]) : nullptr;
            return list ? QStringLiteral("rows %1").arg(list->count()) : QStringLiteral("error no list ") + words[2];
        }
        if (command == QStringLiteral("tag") && words.size() == 2) {
            auto* window = qobject_cast<ombrix::ProgramWindow*>(shownWindow(words[1]));
            return window ? QStringLiteral("tag ") + window->tag() : QStringLiteral("error no window ") + words[1];
        }
        if (command == QStringLiteral("clicks") && words.size() == 3)
            return clicks(words[1], words[2]);
        return QStringLiteral("error unknown command");
    }

private:
    QString openTool(const QString& option)
    {
        auto* button = m_launcher.findChild<QRadioButton*>(option);
        auto* ok = m_launcher.findChild<QAbstractButton*>(QStringLiteral("cmdOK"));
        if (!button || !ok || !m_launcher.isVisible())
            return QStringLiteral("error no launcher option ") + option;
        button->click();
        ok->click();
        return QStringLiteral("ok");
    }

    QString chooseHelp(const QString& item)
    {
        auto* entry = m_launcher.findChild<QAction*>(item);
        if (!entry)
            return QStringLiteral("error no menu item ") + item;
        entry->trigger();
        return QStringLiteral("ok");
    }

    QString setText(const QString& windowName, const QString& boxName, const QString& text)
    {
        QWidget* window = shownWindow(windowName);
        auto* box = window ? window->findChild<QLineEdit*>(boxName) : nullptr;
        if (!box)
            return QStringLiteral("error no text box ") + boxName;
        box->setText(text);
        return QStringLiteral("ok");
    }

    QString click(const QString& windowName, const QString& controlName)
    {
        QWidget* window = shownWindow(windowName);
        auto* control = window ? window->findChild<QAbstractButton*>(controlName) : nullptr;
        if (!control)
            return QStringLiteral("error no control ") + controlName;
        QTimer::singleShot(0, control, &QAbstractButton::click);
        return QStringLiteral("ok");
    }

    QString waitShown(const QString& name)
    {
        QDeadlineTimer deadline(kShowTimeoutMs);
        QWidget* window = nullptr;
        while (!deadline.hasExpired()) {
            window = shownWindow(name);
            if (window && window->windowHandle() && window->windowHandle()->isExposed())
                break;
            window = nullptr;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        if (!window)
            return QStringLiteral("error not shown ") + name;
        window->repaint();
        QGuiApplication::sync();
        return QStringLiteral("shown %1 %2").arg(name, hexId(window));
    }

    QString listWindows()
    {
        QString line = QStringLiteral("windows");
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && !window->objectName().isEmpty())
                line += QStringLiteral(" %1:%2").arg(window->objectName(), hexId(window));
        return line;
    }

    // Pressed at once: the box closes before the answer, so that a box that
    // follows it is the next one shown.
    QString pressOk()
    {
        auto* box = qobject_cast<QMessageBox*>(shownWindow(QStringLiteral("messageBox")));
        QAbstractButton* ok = box ? box->button(QMessageBox::Ok) : nullptr;
        if (!ok)
            return QStringLiteral("error no message box");
        ok->click();
        return QStringLiteral("ok");
    }

    static QString activeWindow()
    {
        const auto nameOf = [](const QObject* object) {
            return object && !object->objectName().isEmpty() ? object->objectName() : QStringLiteral("-");
        };
        QWidget* active = QApplication::activeWindow();
        return QStringLiteral("active %1 %2").arg(nameOf(active), nameOf(active ? active->focusWidget() : nullptr));
    }

    QString drawnLines(const QString& name)
    {
        auto* help = qobject_cast<ombrix::HelpWindow*>(shownWindow(name));
        if (!help)
            return QStringLiteral("error no help window ") + name;
        return QStringLiteral("drawn %1").arg(help->drawnLines().size());
    }

    QString clicks(const QString& windowName, const QString& buttonName)
    {
        QWidget* window = shownWindow(windowName);
        auto* button = window ? window->findChild<QAbstractButton*>(buttonName) : nullptr;
        if (!button)
            return QStringLiteral("error no button ") + buttonName;
        if (!m_clicks.contains(button)) {
            m_clicks.insert(button, 0);
            QObject::connect(button, &QAbstractButton::clicked, button, [this, button] { ++m_clicks[button]; });
        }
        return QStringLiteral("clicks %1").arg(m_clicks.value(button));
    }

    ombrix::LauncherWindow& m_launcher;
    QHash<const QAbstractButton*, int> m_clicks;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ombrix::setUpProgramLook(app);
    CloseReporter closeReporter;
    app.installEventFilter(&closeReporter);

    ombrix::LauncherWindow launcher;
    launcher.show();
    Driver driver(launcher);

    std::string pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            input.setEnabled(false);
            QApplication::quit();
            return;
        }
        pending.append(buffer, static_cast<std::size_t>(count));
        std::size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            const QString line = QString::fromUtf8(pending.data(), static_cast<qsizetype>(end));
            pending.erase(0, end + 1);
            answer(driver.run(line));
        }
    });
    return app.exec();
}

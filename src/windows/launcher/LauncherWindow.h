#pragma once

#include "windows/common/Navigator.h"
#include "windows/common/ProgramWindow.h"

#include <QString>

#include <map>
#include <memory>

class QMenuBar;
class QPushButton;
class QRadioButton;

namespace ombrix {

class HelpWindow;

// The start-up window: the five tools as option buttons, OK to open the one
// selected, Exit, and the Help menu. Every tool and help window exists once,
// is created the first time it is shown and is afterwards only hidden and
// shown again.
class LauncherWindow : public ProgramWindow, public Navigator {
    Q_OBJECT
public:
    explicit LauncherWindow(QWidget* parent = nullptr);
    ~LauncherWindow() override;

    void showLauncher() override;

    // The tool window of an option button's name ("optNames", ...), created on
    // first use; and a help window by its name ("frmNamesHelp", ...).
    ProgramWindow* toolWindow(const QString& optionName);
    HelpWindow* helpWindow(const QString& windowName);

    // Opening a file from a file manager: the file becomes the input path of
    // every tool that reads a file, and its folder MoveNew's folder. Changes
    // nothing else; each tool still runs only when the user presses OK.
    void openFile(const QString& path);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void placeClientArea();
    void buildHelpMenu();
    void openSelectedTool();
    void showHelp(const QString& windowName);
    void exitProgram();

    QWidget* m_client = nullptr;
    QMenuBar* m_menuBar = nullptr;
    std::map<QString, QRadioButton*> m_options;
    std::map<QString, std::unique_ptr<ProgramWindow>> m_tools;
    std::map<QString, std::unique_ptr<HelpWindow>> m_helps;
};

} // namespace ombrix

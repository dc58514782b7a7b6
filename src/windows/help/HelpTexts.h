#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace ombrix {

// What makes one help window: its caption, the launcher menu entry that shows
// it, its place and size and those of its two controls (twips), and its text.
struct HelpDefinition {
    QString objectName;
    QString caption;
    QString menuName;
    QString menuCaption;
    int left; // -1: the window system places the window
    int top;
    int clientWidth;
    int clientHeight;
    int cancelLeft, cancelTop, cancelWidth, cancelHeight;
    int shapeLeft, shapeTop, shapeWidth, shapeHeight;
    QStringList lines;
};

// The five help windows in the order of the Help menu.
const std::vector<HelpDefinition>& helpDefinitions();

} // namespace ombrix

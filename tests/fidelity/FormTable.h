#pragma once

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace ombrix::test {

// The windows as their definitions draw them, written down control by control
// and checked against the live widgets, found by objectName. Positions and
// sizes are in twips, colours as &H00BBGGRR&, fonts by their original names.

enum class Kind { Label, Button, TextBox, Frame, Option, List, Shape };

struct FontRow {
    const char* family;
    double points;
    int weight; // 300 light, 400 normal, 700 bold
};

inline constexpr FontRow kDefaultFont{"MS Sans Serif", 8.25, 400};
inline constexpr FontRow kSystemBold{"System", 9.75, 700};
inline constexpr FontRow kSans975{"MS Sans Serif", 9.75, 400};
// The windows' titles and the captions of their boxes; Pick's and MoveNew's
// are light (weight 300).
inline constexpr FontRow kTitle{"Bookman Old Style", 20.25, 400};
inline constexpr FontRow kCaption{"Bookman Old Style", 9.75, 400};
inline constexpr FontRow kLightTitle{"Bookman Old Style", 20.25, 300};
inline constexpr FontRow kLightCaption{"Bookman Old Style", 9.75, 300};

// The colours of the windows, as &H00BBGGRR&.
inline constexpr unsigned kCyan = 0x00FFFF00;
inline constexpr unsigned kLightCyan = 0x00FFFFC0;
inline constexpr unsigned kWhite = 0x00FFFFFF;
inline constexpr unsigned kDarkRed = 0x00000080;
inline constexpr unsigned kRed = 0x000000FF;
inline constexpr unsigned kPurple = 0x00800080;

// A label's "transparent background".
inline constexpr unsigned kTransparent = 0xFFFFFFFFu;

struct ControlRow {
    const char* name;
    Kind kind;
    // Caption or initial text ("" for a list: empty); nullptr where there is
    // none (a shape) or where it is set afresh each time the window is shown.
    const char* text;
    int left, top, width, height;
    FontRow font{kDefaultFont};
    std::optional<unsigned> fore{};
    std::optional<unsigned> back{};
    const char* frame = nullptr; // the frame that holds it; positions are then within the frame
    bool hiddenAtStart = false;
    // The wait label stands out of view, at this left, whenever the window is idle.
    int idleLeft = -1;
};

struct WindowRow {
    const char* name;
    const char* caption;
    int left, top; // -1: placed by the window system
    int width, height;
    bool clientSize; // the size is the client area's; otherwise the outer size
    unsigned back;
};

// Twips to device-independent pixels: 15 twips a pixel.
int px(int twips);

// The client height the window must have: the height given (minus a title bar
// of 300 twips for an outer size), but at least enough for the lowest control
// (shapes and controls within frames aside) and a grid step of 120 twips
// below it, counted from the top of the client area at clientTop pixels.
int expectedClientHeight(const WindowRow& window, const std::vector<ControlRow>& controls, int clientTop = 0);

// Checks the window and every control of the table against the live widgets.
// The window must be shown and idle. clientTop: where the controls' client
// area starts in the window (below a menu bar).
void checkWindow(QWidget* window, const WindowRow& row, const std::vector<ControlRow>& controls,
                 int clientTop = 0);

// Checks one font: its original family, size and weight as set, and that the
// family resolves through its substitutes to an installed font.
void checkFont(const QWidget* widget, const FontRow& font, const QString& what);

} // namespace ombrix::test

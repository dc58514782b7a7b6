#pragma once

#include <QMargins>
#include <QPointer>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QFileInfo;

namespace ombrix {

// A window of the program: a title bar without system menu or buttons, a close
// request that is refused, a free text tag, and the Activate handler, which
// runs when the window is shown or the user comes back to it from another
// window of the program, but not when one of the program's message boxes
// closes over it, nor when the user comes back from another application
// (ActivationAndCommandGates decides).
class ProgramWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProgramWindow(QWidget* parent = nullptr);

    QString tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    // Places the window; width and height are the outer size in twips, the
    // title bar is taken off the height.
    void setOuterGeometryTwips(int left, int top, int width, int height);
    // Places the window by its client area; a negative left leaves the
    // position to the window system.
    void setClientGeometryTwips(int left, int top, int width, int height);

    // Before the window is first shown its client area grows, where needed,
    // to hold its lowest control and one grid step below it: several windows
    // are defined with outer heights that would cut off their bottom row once
    // a title bar is taken off.
    static constexpr int kBottomMarginTwips = 120;

    void setVisible(bool visible) override;

    // A file opened from a file manager: a tool window puts it, or its
    // folder, into the path box it reads and changes nothing else.
    virtual void openFile(const QFileInfo& file) { Q_UNUSED(file); }

    // The button that Escape presses while it is shown and enabled (a
    // window's Cancel); without one Escape does nothing.
    void setEscapeButton(QAbstractButton* button);

protected:
    virtual void activate() {}

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Return and keypad Enter press the focused push button, Escape the
    // escape button: the program's buttons are no default buttons, so that
    // Return on a focused button would otherwise do nothing.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitHeightToControls();
    // A window placed at a given position (from) that would stand partly off
    // the available screen (a large scale factor, a small screen) moves just
    // enough to fit, keeping its size; elsewhere nothing changes.
    void keepOnScreen(QPoint from);

    // The frame round the program's windows, once one has been shown.
    static inline QMargins s_knownFrame;

    QString m_tag;
    QPointer<QAbstractButton> m_escapeButton;
    // Shown at this position before its frame was known: it is fitted again
    // from there once the frame is known.
    bool m_fitWithFrame = false;
    QPoint m_shownAt;
};

} // namespace ombrix

#pragma once
// A main window without the window manager's frame that still behaves like a framed one: it
// resizes from its edges and corners, moves by its title bar, and a double click in the title
// bar toggles maximised. Presses go to the window manager (startSystemResize/startSystemMove);
// where it refuses, the window follows the mouse itself.

#include "Controls/HXMaskMainWindow.h"

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <functional>

class QMouseEvent;
class QWindow;

class CFramelessWindowMain : public HXMaskMainWindow {
    Q_OBJECT
public:
    // What a point of the window is for.
    enum class HitArea { Client, Caption, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

    // The resize zones of a window: bands of borderWidth pixels inside `geometry` (global
    // coordinates, right and bottom exclusive). A dimension whose minimum equals its maximum
    // has no bands; corners exist only when both dimensions resize. Client when no band holds
    // the point.
    static HitArea BorderHit(const QPoint& globalPos, const QRect& geometry, int borderWidth,
                             bool widthResizes, bool heightResizes);
    // The window edges a resize zone moves; none for Client and Caption.
    static Qt::Edges EdgesOf(HitArea area);
    static Qt::CursorShape CursorOf(HitArea area);

    // The window manager's move and resize starters; they return false when it refuses.
    using MoveStarter = std::function<bool(QWindow* window)>;
    using ResizeStarter = std::function<bool(QWindow* window, Qt::Edges edges)>;

    explicit CFramelessWindowMain(QWidget* parent = nullptr);
    ~CFramelessWindowMain() override;

    // The title bar: presses on it (on no child, or on a caption widget) move the window.
    void setTitleBarWidget(QWidget* widget);
    QWidget* titleBarWidget() const { return m_titleBar; }
    // A child of the title bar through which the window can still be moved.
    void addCaptionWidget(QWidget* widget);
    // Width of the resize zones in pixels, at least 1 (5 at construction).
    void setBorderWidth(int width);
    int borderWidth() const { return m_borderWidth; }
    // Whether the borders resize the window (true at construction).
    void setResizable(bool resizable);
    bool isResizable() const { return m_resizable; }

    // The area under a global point: resize zones first, then the title bar.
    HitArea HitTest(const QPoint& globalPos) const;

    // Margins added while maximised; a frameless window needs none here, so they stay 0.
    QMargins FrameSizes() const { return m_frameSizes; }

    // Replaces the starters (tests record the calls); the defaults ask the window manager.
    void SetSystemStarters(MoveStarter move, ResizeStarter resize);

public slots:
    void onTitleBarDestroyed();
    void showFullScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class Drag { None, Move, Resize };

    void WatchWindow();
    bool OnPress(QMouseEvent* event);
    bool OnMove(QMouseEvent* event);
    bool OnRelease(QMouseEvent* event);
    bool OnDoubleClick(QMouseEvent* event);
    void UpdateHoverCursor(const QPoint& globalPos);
    void FollowMouse(const QPoint& globalPos);
    QRect ResizedGeometry(const QPoint& globalPos) const;

    QPointer<QWidget> m_titleBar;
    QList<QPointer<QWidget>> m_captionWidgets;
    int m_borderWidth = 5;
    QMargins m_restoreMargins;
    QMargins m_frameSizes;
    bool m_justMaximised = false;
    bool m_resizable = true;

    MoveStarter m_moveStarter;
    ResizeStarter m_resizeStarter;
    QPointer<QWindow> m_watchedWindow;
    bool m_cursorSet = false;

    // The fallback drag when the window manager refused.
    Drag m_drag = Drag::None;
    Qt::Edges m_dragEdges;
    QPoint m_dragStartGlobal;
    QRect m_dragStartGeometry;
};

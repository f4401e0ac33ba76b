/*
 * Gives a frameless window the moving and resizing that a native frame would offer. Each show
 * makes the window an event filter on its native window, and eventFilter sends the mouse events to
 * the On... handlers. HitTest sorts a position into border, caption or client; a left press on a
 * border or the caption asks the system to take over. If it refuses, OnPress records the kind of
 * drag, the start point and the geometry, and FollowMouse works from these until the button is
 * released. Events over the client area go on to the widgets.
 */
#include "Controls/CFramelessWindowMain.h"

#include <QEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>

namespace {

// A false answer, for a missing window or a platform that refuses, makes OnPress follow the mouse
// by hand.
bool AskToMove(QWindow* window)
{
    return window && window->startSystemMove();
}

bool AskToResize(QWindow* window, Qt::Edges edges)
{
    return window && window->startSystemResize(edges);
}

} // namespace

// The right and bottom limits lie just outside: with x = 100, width 200 and a border of 5, Left
// covers 100 to 104 and Right 295 to 299. A point outside the geometry is Client.
CFramelessWindowMain::HitArea CFramelessWindowMain::BorderHit(const QPoint& globalPos, const QRect& geometry,
                                                              int borderWidth, bool widthResizes,
                                                              bool heightResizes)
{
    const int x = globalPos.x();
    const int y = globalPos.y();
    const int left = geometry.x();
    const int top = geometry.y();
    const int right = geometry.x() + geometry.width();
    const int bottom = geometry.y() + geometry.height();
    if (x < left || x >= right || y < top || y >= bottom)
        return HitArea::Client;
    const bool inLeft = x < left + borderWidth;
    const bool inRight = x >= right - borderWidth;
    const bool inTop = y < top + borderWidth;
    const bool inBottom = y >= bottom - borderWidth;

    // Later tests win over earlier ones, so a corner beats its two edges.
    HitArea area = HitArea::Client;
    if (widthResizes) {
        if (inLeft)
            area = HitArea::Left;
        if (inRight)
            area = HitArea::Right;
    }
    if (heightResizes) {
        if (inBottom)
            area = HitArea::Bottom;
        if (inTop)
            area = HitArea::Top;
    }
    // A corner needs both directions free; with a fixed width the top left corner counts as Top.
    if (widthResizes && heightResizes) {
        if (inLeft && inBottom)
            area = HitArea::BottomLeft;
        if (inRight && inBottom)
            area = HitArea::BottomRight;
        if (inLeft && inTop)
            area = HitArea::TopLeft;
        if (inRight && inTop)
            area = HitArea::TopRight;
    }
    return area;
}

Qt::Edges CFramelessWindowMain::EdgesOf(HitArea area)
{
    switch (area) {
    case HitArea::Left:
        return Qt::LeftEdge;
    case HitArea::Right:
        return Qt::RightEdge;
    case HitArea::Top:
        return Qt::TopEdge;
    case HitArea::Bottom:
        return Qt::BottomEdge;
    case HitArea::TopLeft:
        return Qt::TopEdge | Qt::LeftEdge;
    case HitArea::TopRight:
        return Qt::TopEdge | Qt::RightEdge;
    case HitArea::BottomLeft:
        return Qt::BottomEdge | Qt::LeftEdge;
    case HitArea::BottomRight:
        return Qt::BottomEdge | Qt::RightEdge;
    case HitArea::Client:
    case HitArea::Caption:
        break;
    }
    return {};
}

Qt::CursorShape CFramelessWindowMain::CursorOf(HitArea area)
{
    switch (area) {
    case HitArea::Left:
    case HitArea::Right:
        return Qt::SizeHorCursor;
    case HitArea::Top:
    case HitArea::Bottom:
        return Qt::SizeVerCursor;
    case HitArea::TopLeft:
    case HitArea::BottomRight:
        return Qt::SizeFDiagCursor;
    case HitArea::TopRight:
    case HitArea::BottomLeft:
        return Qt::SizeBDiagCursor;
    case HitArea::Client:
    case HitArea::Caption:
        break;
    }
    return Qt::ArrowCursor;
}

CFramelessWindowMain::CFramelessWindowMain(QWidget* parent)
    : HXMaskMainWindow(parent), m_moveStarter(AskToMove), m_resizeStarter(AskToResize)
{
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
}

CFramelessWindowMain::~CFramelessWindowMain()
{
    // The title bar and the native window go after this part of the window, in QWidget's
    // destructor: nothing of theirs may reach it then.
    if (m_titleBar)
        disconnect(m_titleBar, &QObject::destroyed, this, &CFramelessWindowMain::onTitleBarDestroyed);
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
}

// Null is allowed and leaves no caption to drag. The old bar is disconnected first, so its later
// end does not concern the window.
void CFramelessWindowMain::setTitleBarWidget(QWidget* widget)
{
    if (m_titleBar)
        disconnect(m_titleBar, &QObject::destroyed, this, &CFramelessWindowMain::onTitleBarDestroyed);
    m_titleBar = widget;
    if (widget)
        connect(widget, &QObject::destroyed, this, &CFramelessWindowMain::onTitleBarDestroyed);
}

void CFramelessWindowMain::onTitleBarDestroyed()
{
    if (sender() == m_titleBar.data())
        m_titleBar = nullptr;
}

// Title bar children listed here drag the window as the bare bar does, while clicks on the others
// go to the child. Null and repeated widgets are ignored.
void CFramelessWindowMain::addCaptionWidget(QWidget* widget)
{
    if (!widget)
        return;
    for (const QPointer<QWidget>& listed : m_captionWidgets)
        if (listed == widget)
            return;
    m_captionWidgets.append(widget);
}

void CFramelessWindowMain::setBorderWidth(int width)
{
    m_borderWidth = std::max(1, width);
}

void CFramelessWindowMain::setResizable(bool resizable)
{
    m_resizable = resizable;
}

// An empty function restores the default, so OnPress can call both without a test.
void CFramelessWindowMain::SetSystemStarters(MoveStarter move, ResizeStarter resize)
{
    m_moveStarter = move ? std::move(move) : MoveStarter(AskToMove);
    m_resizeStarter = resize ? std::move(resize) : ResizeStarter(AskToResize);
}

// Borders are tested before the title bar, so the top edge of a bar at the window's top resizes
// instead of moving.
CFramelessWindowMain::HitArea CFramelessWindowMain::HitTest(const QPoint& globalPos) const
{
    // A maximised or full-screen window has no borders to pull.
    if (m_resizable && !isMaximized() && !isFullScreen()) {
        const QRect geometry(mapToGlobal(QPoint(0, 0)), size());
        // Equal minimum and maximum mean a fixed size in that direction.
        const HitArea area = BorderHit(globalPos, geometry, m_borderWidth, minimumWidth() != maximumWidth(),
                                       minimumHeight() != maximumHeight());
        if (area != HitArea::Client)
            return area;
    }
    // A bar that is hidden or has moved to another window gives no caption.
    if (!m_titleBar || !m_titleBar->isVisible() || m_titleBar->window() != this)
        return HitArea::Client;
    const QPoint local = m_titleBar->mapFromGlobal(globalPos);
    if (!m_titleBar->rect().contains(local))
        return HitArea::Client;
    // childAt returns the innermost child, so a widget inside a listed one must be listed itself.
    // child is not null past the test, so an entry whose widget is gone cannot match.
    QWidget* child = m_titleBar->childAt(local);
    if (!child)
        return HitArea::Caption;
    for (const QPointer<QWidget>& caption : m_captionWidgets)
        if (caption == child)
            return HitArea::Caption;
    return HitArea::Client;
}

void CFramelessWindowMain::showFullScreen()
{
    if (isMaximized()) {
        setContentsMargins(m_restoreMargins);
        m_frameSizes = QMargins();
    }
    QWidget::showFullScreen();
}

void CFramelessWindowMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        if (isMaximized()) {
            // The window manager draws no frame around this window, so nothing is added.
            m_frameSizes = QMargins();
            setContentsMargins(m_restoreMargins + m_frameSizes);
            // Remembers that the maximised margins are in place, so the first change to a state
            // that is not maximised puts the others back once; minimising a normal window leaves
            // its margins alone.
            m_justMaximised = true;
        } else if (m_justMaximised) {
            setContentsMargins(m_restoreMargins);
            m_justMaximised = false;
            m_frameSizes = QMargins();
        }
    }
    HXMaskMainWindow::changeEvent(event);
}

void CFramelessWindowMain::showEvent(QShowEvent* event)
{
    WatchWindow();
    HXMaskMainWindow::showEvent(event);
}

void CFramelessWindowMain::WatchWindow()
{
    // The native window sees every mouse event of the window, its children's included, before
    // they are handed to the widgets. It can be made anew (a change of flags), so check each show.
    QWindow* window = windowHandle();
    if (window == m_watchedWindow)
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = window;
    if (window)
        window->installEventFilter(this);
}

// True keeps the event from the window and so from its widgets; false lets it go on as usual.
bool CFramelessWindowMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_watchedWindow)
        return HXMaskMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return OnPress(static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        return OnMove(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        return OnRelease(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick:
        return OnDoubleClick(static_cast<QMouseEvent*>(event));
    default:
        return false;
    }
}

bool CFramelessWindowMain::OnPress(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    const HitArea area = HitTest(event->globalPos());
    if (area == HitArea::Client)
        return false;
    QWindow* window = windowHandle();
    if (area == HitArea::Caption) {
        // When the system takes over, m_drag is not set, and later moves are not followed here.
        if (m_moveStarter(window))
            return true;
        m_drag = Drag::Move;
    } else {
        // Stored before asking, as ResizedGeometry needs the edges if the system refuses.
        m_dragEdges = EdgesOf(area);
        if (m_resizeStarter(window, m_dragEdges))
            return true;
        m_drag = Drag::Resize;
    }
    // Refused: follow the mouse until the button is released.
    m_dragStartGlobal = event->globalPos();
    // Start point and geometry stay fixed during the drag, so each move is worked out from the
    // whole distance and clamping does not add up over many moves.
    m_dragStartGeometry = geometry();
    return true;
}

bool CFramelessWindowMain::OnMove(QMouseEvent* event)
{
    if (m_drag != Drag::None) {
        if (event->buttons() & Qt::LeftButton) {
            FollowMouse(event->globalPos());
            return true;
        }
        m_drag = Drag::None; // the release went elsewhere
    }
    // The cursor changes only with no button down, so a drag begun in a widget keeps its cursor.
    if (event->buttons() == Qt::NoButton)
        UpdateHoverCursor(event->globalPos());
    return false;
}

bool CFramelessWindowMain::OnRelease(QMouseEvent* event)
{
    if (m_drag == Drag::None || event->button() != Qt::LeftButton)
        return false;
    // Applies the last position, which may not have come as a move.
    FollowMouse(event->globalPos());
    m_drag = Drag::None;
    return true;
}

bool CFramelessWindowMain::OnDoubleClick(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || HitTest(event->globalPos()) != HitArea::Caption)
        return false;
    // A drag left open by the first click must not pull the window after its state changes.
    m_drag = Drag::None;
    if (isMaximized())
        showNormal();
    else
        showMaximized();
    return true;
}

// m_cursorSet marks a resize cursor set here, so unsetCursor does not wipe a cursor set elsewhere
// while no border was touched.
void CFramelessWindowMain::UpdateHoverCursor(const QPoint& globalPos)
{
    const HitArea area = HitTest(globalPos);
    if (area != HitArea::Client && area != HitArea::Caption) {
        setCursor(CursorOf(area));
        m_cursorSet = true;
    } else if (m_cursorSet) {
        unsetCursor();
        m_cursorSet = false;
    }
}

void CFramelessWindowMain::FollowMouse(const QPoint& globalPos)
{
    if (m_drag == Drag::Move)
        move(m_dragStartGeometry.topLeft() + (globalPos - m_dragStartGlobal));
    else if (m_drag == Drag::Resize)
        setGeometry(ResizedGeometry(globalPos));
}

QRect CFramelessWindowMain::ResizedGeometry(const QPoint& globalPos) const
{
    const QPoint delta = globalPos - m_dragStartGlobal;
    const QRect& start = m_dragStartGeometry;
    int left = start.x();
    int top = start.y();
    int width = start.width();
    int height = start.height();
    // The edge opposite the one pulled stays where it was.
    if (m_dragEdges & Qt::LeftEdge) {
        // The left edge follows from the clamped width: from x = 100, width 400 and minimum 300,
        // pulling 150 to the right gives 250, clamped to 300, and left = 100 + 400 - 300 = 200, so
        // the right edge stays at 500.
        width = std::clamp(start.width() - delta.x(), minimumWidth(), maximumWidth());
        left = start.x() + start.width() - width;
    } else if (m_dragEdges & Qt::RightEdge) {
        width = std::clamp(start.width() + delta.x(), minimumWidth(), maximumWidth());
    }
    if (m_dragEdges & Qt::TopEdge) {
        height = std::clamp(start.height() - delta.y(), minimumHeight(), maximumHeight());
        top = start.y() + start.height() - height;
    } else if (m_dragEdges & Qt::BottomEdge) {
        height = std::clamp(start.height() + delta.y(), minimumHeight(), maximumHeight());
    }
    return QRect(left, top, width, height);
}

// The frameless main window: resize zones, the caption of the title bar, presses handed to the
// window manager and the window's own moving and resizing when it refuses, hover cursors, the
// double click that toggles maximised.

#include "Controls/CFramelessWindowMain.h"

#include "hxtest/QtTestMain.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

using HitArea = CFramelessWindowMain::HitArea;
// Without this the enum can't be stored in a QVariant, and the HitArea columns of the data tables
// and their QFETCH would not compile.
Q_DECLARE_METATYPE(CFramelessWindowMain::HitArea)

namespace {

// The origin is away from (0, 0) so that a mix-up of global and window coordinates shows up as a
// wrong zone.
const QRect kGeometry(100, 100, 600, 400);
constexpr int kTitleHeight = 40;

// A window with a title bar holding a registered caption label, a plain label and a button.
struct TitledWindow {
    // Lays the title bar out so that test points can be given as plain numbers. With 20 px side
    // margins the caption covers x 20 to 119, and in the 600 px window the 30 px button starts at
    // 550, so x = 400 falls in the stretch between the labels and the button. The window is shown
    // here because the mouse helpers need its native handle.
    TitledWindow()
    {
        window.setGeometry(kGeometry);
        auto* central = new QWidget;
        auto* layout = new QVBoxLayout(central);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        titleBar = new QWidget;
        titleBar->setFixedHeight(kTitleHeight);
        auto* row = new QHBoxLayout(titleBar);
        row->setContentsMargins(20, 0, 20, 0);
        caption = new QLabel("Helmix");
        caption->setFixedSize(100, 30);
        other = new QLabel("beta");
        other->setFixedSize(60, 30);
        button = new QPushButton("X");
        button->setFixedSize(30, 30);
        row->addWidget(caption);
        row->addWidget(other);
        row->addStretch();
        row->addWidget(button);
        layout->addWidget(titleBar);
        layout->addWidget(new QWidget, 1);
        window.setCentralWidget(central);
        window.setTitleBarWidget(titleBar);
        window.addCaptionWidget(caption);
        // The band is 8 px deep: x 0 to 7 on the left and 592 to 599 on the right of a 600 px
        // window. borderZones passes the same 8 to BorderHit, so the two must change together.
        window.setBorderWidth(8);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the window was not exposed");
    }

    // A global point from window coordinates.
    QPoint At(int x, int y) const { return window.mapToGlobal(QPoint(x, y)); }
    // Goes through the widget's own mapping, so the point stays right wherever the layout or the
    // style puts the widget.
    QPoint Centre(QWidget* widget) const { return widget->mapToGlobal(widget->rect().center()); }

    // Owns the whole widget tree through its central widget. The pointers below are plain views
    // into that tree and dangle once the widget they name is deleted, as
    // aDeletedTitleBarLeavesNoCaption does with the title bar.
    CFramelessWindowMain window;
    QWidget* titleBar = nullptr;
    QLabel* caption = nullptr;
    QLabel* other = nullptr;
    QPushButton* button = nullptr;
};

// Records the window manager calls and answers them as told.
struct StarterLog {
    // Replaces both starters, so no real window manager takes over the pointer during a test. The
    // lambdas keep a pointer to this log, which therefore has to stay alive and in place while
    // mouse events are sent to the window.
    void Install(CFramelessWindowMain& window)
    {
        window.SetSystemStarters(
            [this](QWindow*) {
                // Counted before the answer is given, so a refused request is logged as well; the
                // test of refused moves relies on that.
                ++moves;
                return accept;
            },
            [this](QWindow*, Qt::Edges edges) {
                resizes << edges;
                return accept;
            });
    }
    // Read at the time of each call, so it can be set before or after Install.
    bool accept = true;
    int moves = 0;
    QList<Qt::Edges> resizes;
};

// Mouse events through the native window, as the platform delivers them.
void PressAt(CFramelessWindowMain& window, const QPoint& global)
{
    // Sent to the QWindow rather than to a widget, so Qt finds the receiving widget itself and the
    // window sees the press as it would a real one. The window must have been shown, or
    // windowHandle() is null.
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      window.windowHandle()->mapFromGlobal(global));
}
void MoveTo(CFramelessWindowMain& window, const QPoint& global)
{
    QTest::mouseMove(window.windowHandle(), window.windowHandle()->mapFromGlobal(global));
}
void ReleaseAt(CFramelessWindowMain& window, const QPoint& global)
{
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        window.windowHandle()->mapFromGlobal(global));
}

} // namespace

// QtTest runs the private slots in this order and calls each test once per row of the _data slot
// of the same name. Tests with windows build their own, so no state passes from one to the next.
class FramelessWindowTest : public QObject {
    Q_OBJECT
private slots:
    void borderZones_data();
    void borderZones();
    void theCaptionOfTheTitleBar_data();
    void theCaptionOfTheTitleBar();
    void aDeletedTitleBarLeavesNoCaption();
    void theBorderWidthIsAtLeastOne();
    void pressesReachTheWindowManager_data();
    void pressesReachTheWindowManager();
    void refusedMovesAndResizesFollowTheMouse_data();
    void refusedMovesAndResizesFollowTheMouse();
    void hoverShowsTheResizeCursor();
    void aDoubleClickInTheCaptionTogglesMaximised();
    void aMaximisedWindowKeepsItsMarginsAndHasNoBorders();
};

// The rows walk the 8 px band of a 600 x 400 window from both sides. A size whose minimum equals
// its maximum counts as fixed in that direction, which takes the matching edges away and turns a
// corner into the edge that is left.
void FramelessWindowTest::borderZones_data()
{
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<HitArea>("expected");
    const QSize free(0, 0);
    const QSize unbounded(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Negative offsets count from the right or bottom edge (-1 is the last pixel).
    QTest::newRow("3 px inside the bottom-right corner") << free << unbounded << QPoint(-4, -4) << HitArea::BottomRight;
    // -11 stands for x = 589 and y = 389, both short of the band that starts at 592 and 392. A
    // corner is thus no larger than the crossing of two bands.
    QTest::newRow("10 px inside the bottom-right corner") << free << unbounded << QPoint(-11, -11) << HitArea::Client;
    QTest::newRow("last pixel of the band") << free << unbounded << QPoint(-8, 200) << HitArea::Right;
    QTest::newRow("first pixel past the band") << free << unbounded << QPoint(-9, 200) << HitArea::Client;
    QTest::newRow("left edge") << free << unbounded << QPoint(0, 200) << HitArea::Left;
    QTest::newRow("top edge, over the title bar") << free << unbounded << QPoint(300, 2) << HitArea::Top;
    QTest::newRow("bottom edge") << free << unbounded << QPoint(300, -1) << HitArea::Bottom;
    QTest::newRow("top-left") << free << unbounded << QPoint(1, 1) << HitArea::TopLeft;
    // x = 598 and y = 7: the last row of the top band, so the corner still counts there.
    QTest::newRow("top-right") << free << unbounded << QPoint(-2, 7) << HitArea::TopRight;
    QTest::newRow("bottom-left") << free << unbounded << QPoint(7, -2) << HitArea::BottomLeft;
    QTest::newRow("fixed width: left edge") << QSize(600, 0) << QSize(600, QWIDGETSIZE_MAX) << QPoint(2, 200)
                                            << HitArea::Client;
    QTest::newRow("fixed width: right edge") << QSize(600, 0) << QSize(600, QWIDGETSIZE_MAX) << QPoint(-2, 200)
                                             << HitArea::Client;
    // At (596, 396) both bands are hit, but the right edge can't move with the width held at 600,
    // which leaves the bottom edge alone.
    QTest::newRow("fixed width: bottom-right corner is the bottom")
        << QSize(600, 0) << QSize(600, QWIDGETSIZE_MAX) << QPoint(-4, -4) << HitArea::Bottom;
    QTest::newRow("fixed width: top-left corner is the top")
        << QSize(600, 0) << QSize(600, QWIDGETSIZE_MAX) << QPoint(1, 1) << HitArea::Top;
    QTest::newRow("fixed height: bottom edge") << QSize(0, 400) << QSize(QWIDGETSIZE_MAX, 400) << QPoint(300, -1)
                                               << HitArea::Client;
    QTest::newRow("fixed height: bottom-right corner is the right")
        << QSize(0, 400) << QSize(QWIDGETSIZE_MAX, 400) << QPoint(-4, -4) << HitArea::Right;
    // Neither direction can change, so even a corner is plain content.
    QTest::newRow("fixed size: corner") << QSize(600, 400) << QSize(600, 400) << QPoint(-4, -4) << HitArea::Client;
}

void FramelessWindowTest::borderZones()
{
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    QFETCH(QPoint, inside);
    QFETCH(HitArea, expected);
    TitledWindow titled;
    titled.window.setMinimumSize(minimum);
    titled.window.setMaximumSize(maximum);
    // The offsets below are worked out from kGeometry, so the limits just set must not have
    // changed the size.
    QCOMPARE(titled.window.size(), kGeometry.size());
    // Turns an offset from the far edge into a coordinate: -4 becomes 600 - 4 = 596, while 2 stays
    // 2.
    const int x = inside.x() < 0 ? kGeometry.width() + inside.x() : inside.x();
    const int y = inside.y() < 0 ? kGeometry.height() + inside.y() : inside.y();
    QCOMPARE(titled.window.HitTest(titled.At(x, y)), expected);
    // The same zone from the function of pointer, geometry and border width alone.
    const QRect geometry(titled.At(0, 0), kGeometry.size());
    // Resizability is passed as two flags derived from the limits: 600 against 600 gives false for
    // the width, 0 against QWIDGETSIZE_MAX gives true for the height.
    QCOMPARE(CFramelessWindowMain::BorderHit(titled.At(x, y), geometry, 8, minimum.width() != maximum.width(),
                                             minimum.height() != maximum.height()),
             expected);
}

void FramelessWindowTest::theCaptionOfTheTitleBar_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<HitArea>("expected");
    QTest::newRow("an empty spot of the title bar") << "empty" << true << HitArea::Caption;
    QTest::newRow("a registered caption widget") << "caption" << true << HitArea::Caption;
    QTest::newRow("a title-bar button") << "button" << true << HitArea::Client;
    QTest::newRow("an unregistered title-bar label") << "other" << true << HitArea::Client;
    QTest::newRow("below the title bar") << "content" << true << HitArea::Client;
    QTest::newRow("the top band of a resizable window") << "topband" << true << HitArea::Top;
    // The same point as the row above. Once the window can't be resized the band gives way, and
    // the title bar beneath it answers.
    QTest::newRow("the top band of a window that does not resize") << "topband" << false << HitArea::Caption;
}

void FramelessWindowTest::theCaptionOfTheTitleBar()
{
    QFETCH(QString, where);
    QFETCH(bool, resizable);
    QFETCH(HitArea, expected);
    TitledWindow titled;
    titled.window.setResizable(resizable);
    QPoint point;
    // The names are turned into points here because the widget positions are known only once the
    // window exists. The last branch serves "topband": y = 3 lies inside the 8 px band and over
    // the title bar at once.
    if (where == "empty")
        point = titled.At(400, 20);
    else if (where == "caption")
        point = titled.Centre(titled.caption);
    else if (where == "button")
        point = titled.Centre(titled.button);
    else if (where == "other")
        point = titled.Centre(titled.other);
    else if (where == "content")
        point = titled.At(300, 200);
    else
        point = titled.At(400, 3);
    QCOMPARE(titled.window.HitTest(point), expected);
}

// The window keeps references to widgets it doesn't control the life of. Deleting the title bar
// also deletes the registered caption label inside it, so a hit test afterwards must touch
// neither.
void FramelessWindowTest::aDeletedTitleBarLeavesNoCaption()
{
    TitledWindow titled;
    const QPoint spot = titled.At(400, 20);
    // Shows that the spot was caption before the deletion; otherwise the Client result below would
    // prove nothing.
    QCOMPARE(titled.window.HitTest(spot), HitArea::Caption);
    delete titled.titleBar;
    QCOMPARE(titled.window.titleBarWidget(), nullptr);
    QCOMPARE(titled.window.HitTest(spot), HitArea::Client);
    // A press there now goes to the content, not to the window manager.
    StarterLog log;
    log.Install(titled.window);
    PressAt(titled.window, spot);
    ReleaseAt(titled.window, spot);
    QCOMPARE(log.moves, 0);
}

void FramelessWindowTest::theBorderWidthIsAtLeastOne()
{
    CFramelessWindowMain window;
    // The default for a window whose border was not set.
    QCOMPARE(window.borderWidth(), 5);
    window.setBorderWidth(0);
    QCOMPARE(window.borderWidth(), 1);
    window.setBorderWidth(-3);
    QCOMPARE(window.borderWidth(), 1);
    const QRect geometry(100, 100, 600, 400);
    // With a width of 1 the left band is the single column x = 100: 101 is already content, and 99
    // lies outside the geometry and is no border either.
    QCOMPARE(CFramelessWindowMain::BorderHit(QPoint(100, 300), geometry, 1, true, true), HitArea::Left);
    QCOMPARE(CFramelessWindowMain::BorderHit(QPoint(101, 300), geometry, 1, true, true), HitArea::Client);
    QCOMPARE(CFramelessWindowMain::BorderHit(QPoint(99, 300), geometry, 1, true, true), HitArea::Client);
}

void FramelessWindowTest::pressesReachTheWindowManager_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("edges"); // -1: no resize
    QTest::newRow("caption") << QPoint(400, 20) << 1 << -1;
    // (597, 397) is in the right band from 592 and the bottom band from 392, so both edges are
    // expected in one request. The flags travel as int to leave -1 free for "no resize".
    QTest::newRow("bottom-right corner") << QPoint(597, 397) << 0 << int(Qt::BottomEdge | Qt::RightEdge);
    QTest::newRow("top-left corner") << QPoint(2, 2) << 0 << int(Qt::TopEdge | Qt::LeftEdge);
    QTest::newRow("left edge, over the content") << QPoint(3, 200) << 0 << int(Qt::LeftEdge);
    QTest::newRow("top edge, over the title bar") << QPoint(300, 1) << 0 << int(Qt::TopEdge);
    QTest::newRow("content") << QPoint(300, 200) << 0 << -1;
}

void FramelessWindowTest::pressesReachTheWindowManager()
{
    QFETCH(QPoint, point);
    QFETCH(int, moves);
    QFETCH(int, edges);
    TitledWindow titled;
    StarterLog log;
    log.Install(titled.window);
    PressAt(titled.window, titled.At(point.x(), point.y()));
    // Ends the press, so that the click on the button further down starts with no mouse button
    // held.
    ReleaseAt(titled.window, titled.At(point.x(), point.y()));
    QCOMPARE(log.moves, moves);
    if (edges < 0) {
        QVERIFY(log.resizes.isEmpty());
    } else {
        // One press makes one request, with both edges of a corner joined in it rather than sent
        // one by one.
        QCOMPARE(log.resizes.size(), 1);
        QCOMPARE(int(log.resizes.first()), edges);
    }
    // The title-bar button still gets its click.
    QSignalSpy clicked(titled.button, &QPushButton::clicked);
    const QPoint button = titled.Centre(titled.button);
    PressAt(titled.window, button);
    ReleaseAt(titled.window, button);
    QCOMPARE(clicked.count(), 1);
    // Compared with the row's count again: the click on the button must not have started a move as
    // well.
    QCOMPARE(log.moves, moves);
}

// The expected QRect serves as four differences to add to the start geometry, not as a rectangle,
// so negative widths are fine here.
void FramelessWindowTest::refusedMovesAndResizesFollowTheMouse_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("expected"); // relative to the start geometry: dx, dy, dw, dh
    QTest::newRow("move by the caption") << QPoint(400, 20) << QPoint(30, 25) << QRect(30, 25, 0, 0);
    QTest::newRow("bottom-right corner") << QPoint(597, 397) << QPoint(40, 30) << QRect(0, 0, 40, 30);
    // Dragging by 50 moves x from 100 to 150 and cuts the width from 600 to 550, so the right side
    // stays at 700. The 10 px of vertical travel are ignored.
    QTest::newRow("left edge keeps the right edge") << QPoint(2, 200) << QPoint(50, 10) << QRect(50, 0, -50, 0);
    QTest::newRow("top edge keeps the bottom edge") << QPoint(300, 2) << QPoint(0, -20) << QRect(0, -20, 0, 20);
    // 600 - 500 would be 100, but the minimum width of 300 stops it, a change of -300.
    QTest::newRow("not below the minimum width") << QPoint(597, 200) << QPoint(-500, 0) << QRect(0, 0, -300, 0);
}

void FramelessWindowTest::refusedMovesAndResizesFollowTheMouse()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, delta);
    QFETCH(QRect, expected);
    TitledWindow titled;
    titled.window.setMinimumSize(300, 200);
    StarterLog log;
    // Both starters now answer false, which leaves the moving and resizing to the window itself.
    log.accept = false;
    log.Install(titled.window);
    // Read back from the window instead of taken from kGeometry, because the platform may have
    // placed it elsewhere.
    const QRect start = titled.window.geometry();
    const QPoint from = titled.At(press.x(), press.y());
    PressAt(titled.window, from);
    // The stop halfway catches a drag that adds the whole distance from the press at each step: a
    // 30 px move would then end at 15 + 30 = 45.
    MoveTo(titled.window, from + delta / 2);
    MoveTo(titled.window, from + delta);
    ReleaseAt(titled.window, from + delta);
    // One press asks the window manager once; the moves after a refusal must not ask again.
    QCOMPARE(log.moves + log.resizes.size(), 1);
    const QRect want(start.x() + expected.x(), start.y() + expected.y(), start.width() + expected.width(),
                     start.height() + expected.height());
    QTRY_COMPARE(titled.window.geometry(), want);
    // After the release, moves no longer drag.
    MoveTo(titled.window, from + delta + QPoint(15, 15));
    QCOMPARE(titled.window.geometry(), want);
}

void FramelessWindowTest::hoverShowsTheResizeCursor()
{
    TitledWindow titled;
    struct Case {
        QPoint point;
        Qt::CursorShape shape;
    };
    // The order matters, since each shape must replace the one before. The plain points follow a
    // resize zone, so a cursor that is not reset fails there.
    const QList<Case> cases = {
        {QPoint(2, 200), Qt::SizeHorCursor},   {QPoint(300, 200), Qt::ArrowCursor},
        {QPoint(597, 397), Qt::SizeFDiagCursor}, {QPoint(597, 2), Qt::SizeBDiagCursor},
        {QPoint(300, 398), Qt::SizeVerCursor},  {QPoint(400, 20), Qt::ArrowCursor},
    };
    for (const Case& item : cases) {
        MoveTo(titled.window, titled.At(item.point.x(), item.point.y()));
        QCOMPARE(titled.window.cursor().shape(), item.shape);
    }
}

void FramelessWindowTest::aDoubleClickInTheCaptionTogglesMaximised()
{
    TitledWindow titled;
    StarterLog log;
    log.Install(titled.window);
    QWindow* native = titled.window.windowHandle();
    QTest::mouseDClick(native, Qt::LeftButton, Qt::NoModifier, QPoint(400, 20));
    QTRY_VERIFY(titled.window.isMaximized());
    // The presses of a double click also land in the caption and may start a move, so the test
    // asks for at least one and sets no upper limit.
    QVERIFY(log.moves >= 1);
    // The position is mapped from the title bar this time, because the maximised window may lay it
    // out elsewhere.
    QTest::mouseDClick(native, Qt::LeftButton, Qt::NoModifier, titled.titleBar->mapTo(&titled.window, QPoint(400, 20)));
    QTRY_VERIFY(!titled.window.isMaximized());
    // Not on a button of the title bar.
    const QPoint button = titled.button->mapTo(&titled.window, titled.button->rect().center());
    QTest::mouseDClick(native, Qt::LeftButton, Qt::NoModifier, button);
    QVERIFY(!titled.window.isMaximized());
}

void FramelessWindowTest::aMaximisedWindowKeepsItsMarginsAndHasNoBorders()
{
    TitledWindow titled;
    // With no margins of its own, any margin found later must have been added by the window when
    // it changed state.
    titled.window.setContentsMargins(0, 0, 0, 0);
    titled.window.showMaximized();
    QTRY_VERIFY(titled.window.isMaximized());
    QCOMPARE(titled.window.FrameSizes(), QMargins());
    QCOMPARE(titled.window.contentsMargins(), QMargins());
    // The edges of a maximised window move nothing.
    QCOMPARE(titled.window.HitTest(titled.At(1, 200)), HitArea::Client);
    // Goes straight from maximised to full screen, a path on which margins could be added or left
    // behind without passing the normal state.
    titled.window.showFullScreen();
    QTRY_VERIFY(titled.window.isFullScreen());
    QCOMPARE(titled.window.contentsMargins(), QMargins());
    titled.window.showNormal();
    QTRY_VERIFY(!titled.window.isFullScreen() && !titled.window.isMaximized());
    // The same point was content while maximised, so the borders have come back with the normal
    // state.
    QCOMPARE(titled.window.HitTest(titled.At(1, 200)), HitArea::Left);
}

// The moc output is included after this because the Q_OBJECT class is declared in a .cpp file;
// without it the test's meta-object would not link.
HX_QTEST_MAIN(FramelessWindowTest)
#include "FramelessWindowTest.moc"

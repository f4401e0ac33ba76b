// Dialog bases: centring, dragging, the close button, title dialogs; draggable and resizable
// child widgets: zones, cursors, limits.

#include "Controls/HXButton.h"
#include "Controls/HXDialogBase.h"
#include "Controls/HXMaskControl.h"
#include "Controls/HXMouseDraggableBase.h"
#include "Controls/HXMouseResizableAndDraggableBase.h"
#include "Controls/HXTitleDialogBase.h"
#include "Controls/HXTitleWidget.h"
#include "Controls/ScreenArea.h"

#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QLabel>
#include <QMainWindow>
#include <QtTest>

// Sends synthesized mouse input to dialogs and to draggable child widgets, then compares
// positions, sizes, cursors and signals with numbers worked out from the geometry. A slot ending
// in _data fills a table, and Qt Test then runs the slot of the same name once per row, which
// reads its values through QFETCH. A drag goes press, held move, release in screen coordinates, so
// the child-widget tests first map their grab point to the screen. The widgets are built anew
// inside each test, so no row depends on the one before it.
class DialogTest : public QObject {
    Q_OBJECT
private slots:
    void aDialogCentresOnItsWindow_data();
    void aDialogCentresOnItsWindow();
    void onlyAParentlessDialogStaysOnTop();
    void theCloseButtonClosesTheDialog();
    void aDialogFollowsTheDrag_data();
    void aDialogFollowsTheDrag();
    void titleDialogsReplaceTheirContent();
    void theTitleWidgetsCloseButton();
    void dragging_data();
    void dragging();
    void hitZones_data();
    void hitZones();
    void hoverCursors_data();
    void hoverCursors();
    void resizing_data();
    void resizing();
    void aRefusedStepCountsFurtherMovesFromTheNewPointer();
};

// The rows differ in the rectangle the dialog must be centred on: the window around its parent, an
// open main window, or the available area of the screen.
void DialogTest::aDialogCentresOnItsWindow_data()
{
    QTest::addColumn<QString>("setting");
    QTest::newRow("parent inside a window") << "child";
    QTest::newRow("no parent, a main window open") << "mainwindow";
    QTest::newRow("no parent, no main window") << "screen";
}

void DialogTest::aDialogCentresOnItsWindow()
{
    QFETCH(QString, setting);
    QWidget window;
    window.setGeometry(100, 50, 800, 600);
    // This child is never given a size or place. As the expected point comes from the 800 x 600
    // window, the row shows that the centring goes by the window around the parent and not by the
    // parent itself.
    auto* inner = new QWidget(&window);
    QMainWindow main;
    main.setGeometry(30, 40, 600, 400);
    window.show();
    if (setting == "mainwindow")
        main.show();
    QWidget* parent = setting == "child" ? inner : nullptr;
    HXDialogBase dialog(parent);
    // The size is fixed before the first show, so the offsets are known: (800 - 200) / 2 = 300 and
    // (600 - 100) / 2 = 250 inside the window, (600 - 200) / 2 = 200 and (400 - 100) / 2 = 150
    // inside the main window.
    dialog.setFixedSize(200, 100);
    dialog.show();
    QPoint expected;
    // The window's position is that of its frame (pos()).
    if (setting == "child")
        expected = window.pos() + QPoint(300, 250);
    else if (setting == "mainwindow")
        expected = main.pos() + QPoint(200, 150);
    if (setting == "screen") {
        // The main window is closed but still a top-level widget: hide it from the search.
        const QRect area = AvailableScreenArea(&dialog);
        expected = QPoint(area.x() + (area.width() - 200) / 2, area.y() + (area.height() - 100) / 2);
    }
    // The screen row is compared further down, with a second dialog, once no main window is left
    // among the top-level widgets.
    if (setting != "screen")
        QCOMPARE(dialog.pos(), expected);
    // Later resizes keep the place.
    const QPoint first = dialog.pos();
    // Centring again at 300 x 150 would shift the dialog by (-50, -25). The event loop gets a turn
    // before the comparison, so a move that was merely posted would show up as well.
    dialog.setFixedSize(300, 150);
    QCoreApplication::processEvents();
    QCOMPARE(dialog.pos(), first);
    // Given a parent, the main window stops being a top-level widget. It is declared after the
    // window, so it is destroyed first and leaves its parent's child list before the window
    // deletes its children.
    if (setting == "screen") {
        // Without a main window among the top-level widgets the screen's area is used.
        main.setParent(&window);
        HXDialogBase alone;
        alone.setFixedSize(200, 100);
        alone.show();
        QCOMPARE(alone.pos(), expected);
    }
}

void DialogTest::onlyAParentlessDialogStaysOnTop()
{
    QWidget window;
    // The two dialogs differ only in their parent, so the stay-on-top flag can come from nothing
    // else.
    HXDialogBase child(&window);
    HXDialogBase alone;
    QVERIFY(!(child.windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(alone.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(alone.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(alone.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(alone.findChild<QLabel*>("BackgroundLabel"));
}

void DialogTest::theCloseButtonClosesTheDialog()
{
    // The second constructor argument decides whether the close button is on, as the dialog built
    // with false below confirms.
    HXDialogBase dialog(nullptr, true);
    dialog.resize(300, 200);
    auto* close = dialog.findChild<HXButton*>("CloseButton");
    QVERIFY(close);
    // The dialog has not been shown yet, so this answer reflects the setting and not whether the
    // button is on the screen.
    QVERIFY(dialog.IsCloseButtonVisible());
    // The handler must be in place before exec(), which blocks in its own event loop until the
    // dialog closes. The click therefore has to come from inside that loop.
    kittest::WhenModal([close](QWidget*) { QTest::mouseClick(close, Qt::LeftButton); });
    QCOMPARE(dialog.exec(), 0);
    // The 40 px button keeps 12 px to the top and right edges: 300 - 12 - 40 = 248 for its left
    // side.
    QCOMPARE(close->geometry(), QRect(300 - 52, 12, 40, 40));
    QCOMPARE(dialog.findChild<QLabel*>("BackgroundLabel")->size(), QSize(300, 200));
    QCOMPARE(dialog.GetMaskControl()->geometry(), QRect(0, 0, 300, 200));
    dialog.SetCloseButtonVisible(false);
    QVERIFY(!dialog.IsCloseButtonVisible());
    HXDialogBase noClose(nullptr, false);
    QVERIFY(!noClose.IsCloseButtonVisible());
}

// The expected place is start plus the pointer's way from press to move. For the left button that
// is (400 + 50, 300 + 20) = (450, 320), for the right one (400 - 30, 300 - 20) = (370, 280). The
// row next to the origin would give (2, 3), so the dialog stays where it was.
void DialogTest::aDialogFollowsTheDrag_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("moveTo");
    QTest::addColumn<int>("heldValue");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("left button") << QPoint(400, 300) << QPoint(410, 310) << QPoint(460, 330)
                                 << int(Qt::LeftButton) << QPoint(450, 320);
    QTest::newRow("right button drags too") << QPoint(400, 300) << QPoint(410, 310) << QPoint(380, 290)
                                            << int(Qt::RightButton) << QPoint(370, 280);
    // The press is still sent with the left button here. It is the move that reports no button,
    // and that alone must keep the dialog in place.
    QTest::newRow("no button held") << QPoint(400, 300) << QPoint(410, 310) << QPoint(460, 330)
                                    << int(Qt::NoButton) << QPoint(400, 300);
    // A place within the start-drag distance of the screen origin is not taken.
    QTest::newRow("next to the origin") << QPoint(400, 300) << QPoint(410, 310) << QPoint(12, 13)
                                        << int(Qt::LeftButton) << QPoint(400, 300);
}

void DialogTest::aDialogFollowsTheDrag()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, moveTo);
    QFETCH(int, heldValue);
    const Qt::MouseButtons held(heldValue);
    QFETCH(QPoint, expected);
    HXDialogBase dialog;
    dialog.setFixedSize(200, 100);
    dialog.show();
    // The move follows show() because showing the dialog centres it; the drag then begins from a
    // known place.
    dialog.move(start);
    kittest::Press(&dialog, pressAt, held & Qt::RightButton ? Qt::RightButton : Qt::LeftButton);
    kittest::MoveHeld(&dialog, moveTo, held);
    QCOMPARE(dialog.pos(), expected);
    kittest::Release(&dialog, moveTo);
    // Release must end the drag: this move claims a held left button and goes 40 px further, yet
    // the dialog may not follow.
    kittest::MoveHeld(&dialog, moveTo + QPoint(40, 40), Qt::LeftButton);
    QCOMPARE(dialog.pos(), expected);
}

void DialogTest::titleDialogsReplaceTheirContent()
{
    HXTitleDialogBase dialog;
    dialog.setWindowTitle("Help");
    QCOMPARE(dialog.TitleLabel()->text(), QString("Help"));
    QCOMPARE(dialog.TitleLabel()->objectName(), QString("Title1"));
    QCOMPARE(dialog.windowTitle(), QString("Help"));
    // A QPointer turns null when its widget is deleted, which makes the end of the replaced
    // content observable.
    QPointer<QWidget> old = dialog.ContentWidget();
    auto* content = new QLabel("page");
    dialog.SetContentWidget(content);
    // A null widget is ignored: the label set just before stays the content and is not detached.
    dialog.SetContentWidget(nullptr);
    QCOMPARE(dialog.ContentWidget(), content);
    QCOMPARE(content->parentWidget(), &dialog);
    QCOMPARE(content->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    // The old content outlives the replacement and goes only when pending deletions are carried
    // out, so code still running in it does not lose its object at once.
    QVERIFY(old);
    kittest::FlushDeletes();
    QVERIFY(old.isNull());
    QVERIFY(dialog.IsCloseButtonVisible());
}

void DialogTest::theTitleWidgetsCloseButton()
{
    HXTitleWidget widget;
    widget.setWindowTitle("Manual");
    widget.show();
    QSignalSpy pressed(&widget, &HXTitleWidget::onCloseButtonPressed);
    // Records the visibility at the moment of the signal, because by the time the click returns
    // the widget is already hidden. Listeners are told first and the widget hides afterwards.
    bool visibleWhenSignalled = false;
    connect(&widget, &HXTitleWidget::onCloseButtonPressed, this,
            [&] { visibleWhenSignalled = widget.isVisible(); });
    QTest::mouseClick(widget.CloseButton(), Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    QVERIFY(visibleWhenSignalled);
    QVERIFY(!widget.isVisible());
    widget.SetTitleLabelObjectName("Title4");
    QCOMPARE(widget.TitleLabel()->objectName(), QString("Title4"));
    QPointer<QWidget> old = widget.ContentWidget();
    widget.SetContentWidget(new QLabel("page"));
    kittest::FlushDeletes();
    QVERIFY(old.isNull());
}

// The box starts at (50, 50) and measures 100 x 50, so in a 400 x 300 parent its largest position
// is (300, 250). In the 80 x 40 parent the largest position is (80 - 100, 40 - 50) = (-20, -10),
// and this upper limit wins over the lower limit of 0.
void DialogTest::dragging_data()
{
    QTest::addColumn<QSize>("parentSize");
    QTest::addColumn<int>("buttonValue");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("inside") << QSize(400, 300) << int(Qt::LeftButton) << QPoint(30, 20) << QPoint(80, 70);
    QTest::newRow("stops at the right and bottom") << QSize(400, 300) << int(Qt::LeftButton) << QPoint(500, 500)
                                                   << QPoint(300, 250);
    QTest::newRow("stops at the left and top") << QSize(400, 300) << int(Qt::LeftButton) << QPoint(-90, -90)
                                               << QPoint(0, 0);
    QTest::newRow("right button does not move") << QSize(400, 300) << int(Qt::RightButton) << QPoint(30, 20)
                                                << QPoint(50, 50);
    // A parent smaller than the widget leaves the largest position negative.
    QTest::newRow("small parent") << QSize(80, 40) << int(Qt::LeftButton) << QPoint(30, 20) << QPoint(-20, -10);
}

void DialogTest::dragging()
{
    QFETCH(QSize, parentSize);
    QFETCH(int, buttonValue);
    const auto button = Qt::MouseButton(buttonValue);
    QFETCH(QPoint, by);
    QFETCH(QPoint, expected);
    QWidget parent;
    parent.setGeometry(100, 100, parentSize.width(), parentSize.height());
    auto* box = new HXMouseDraggableBase(&parent);
    box->setGeometry(50, 50, 100, 50);
    parent.show();
    QSignalSpy moved(box, &HXMouseDraggableBase::posChangeEvent);
    QSignalSpy released(box, &HXMouseDraggableBase::releaseMouseEvent);
    // The grab point is mapped once, before the drag. Mapping it again after the box has moved
    // would give another screen position.
    const QPoint grab = box->mapToGlobal(QPoint(10, 10));
    kittest::Press(box, grab, button);
    kittest::MoveHeld(box, grab + by, button);
    QCOMPARE(box->pos(), expected);
    kittest::Release(box, grab + by, button);
    // Only the left button drags. With the right one neither signal may come, not even the one for
    // the release.
    const bool dragged = button == Qt::LeftButton;
    QCOMPARE(moved.count(), dragged ? 1 : 0);
    if (dragged)
        QCOMPARE(moved.first().first().toPoint(), expected);
    QCOMPARE(released.count(), dragged ? 1 : 0);
}

// The codes form a grid of three rows and three columns, 11 to 33 for a press, and the hover code
// is the press code less 11. On a 200 px side, 0 to 4 belong to the near edge, 5 to 195 to the
// middle and 196 to 199 to the far edge, so the rows at 4, 5, 195 and 196 pin the borders.
void DialogTest::hitZones_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("hover");
    QTest::newRow("top-left") << QPoint(0, 0) << 11 << 0;
    QTest::newRow("top") << QPoint(100, 4) << 12 << 1;
    QTest::newRow("top-right") << QPoint(196, 0) << 13 << 2;
    QTest::newRow("left") << QPoint(4, 100) << 21 << 10;
    QTest::newRow("middle") << QPoint(100, 100) << 22 << 11;
    QTest::newRow("middle at 5") << QPoint(5, 5) << 22 << 11;
    QTest::newRow("middle at 195") << QPoint(195, 195) << 22 << 11;
    QTest::newRow("right") << QPoint(197, 100) << 23 << 12;
    QTest::newRow("bottom-left") << QPoint(0, 199) << 31 << 20;
    QTest::newRow("bottom") << QPoint(100, 196) << 32 << 21;
    QTest::newRow("bottom-right") << QPoint(199, 199) << 33 << 22;
}

void DialogTest::hitZones()
{
    QFETCH(QPoint, position);
    QFETCH(int, pressed);
    QFETCH(int, hover);
    // The last argument picks the numbering: true gives the press codes, false the hover codes for
    // the same point.
    QCOMPARE(HXMouseResizableAndDraggableBase::HitZone(position, QSize(200, 200), true), pressed);
    QCOMPARE(HXMouseResizableAndDraggableBase::HitZone(position, QSize(200, 200), false), hover);
}

// Opposite corners share a diagonal cursor and opposite edges a straight one, so a mix-up of
// neighbouring zones shows as a wrong shape.
void DialogTest::hoverCursors_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("cursor");
    QTest::newRow("top-left") << QPoint(1, 1) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-right") << QPoint(198, 198) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top") << QPoint(100, 1) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom") << QPoint(100, 198) << int(Qt::SizeVerCursor);
    QTest::newRow("top-right") << QPoint(198, 1) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left") << QPoint(1, 198) << int(Qt::SizeBDiagCursor);
    QTest::newRow("left") << QPoint(1, 100) << int(Qt::SizeHorCursor);
    QTest::newRow("3 px inside the right edge") << QPoint(197, 100) << int(Qt::SizeHorCursor);
    QTest::newRow("middle") << QPoint(100, 100) << int(Qt::OpenHandCursor);
}

void DialogTest::hoverCursors()
{
    QFETCH(QPoint, position);
    QFETCH(int, cursor);
    QWidget parent;
    parent.resize(400, 400);
    auto* box = new HXMouseResizableAndDraggableBase(&parent);
    box->setGeometry(100, 100, 200, 200);
    parent.show();
    // Without mouse tracking Qt delivers move events only while a button is down, and hovering
    // could never change the cursor.
    QVERIFY(box->hasMouseTracking());
    QCOMPARE(box->cursor().shape(), Qt::ArrowCursor);
    kittest::Hover(box, position);
    QCOMPARE(int(box->cursor().shape()), cursor);
    QCOMPARE(box->geometry(), QRect(100, 100, 200, 200));
}

// Dragging a left or top edge moves the origin and changes the size by the opposite amount: 50 px
// to the right gives x = 150 and width 150. A step below the minimum is refused whole, not cut to
// the limit: 200 - 150 = 50 is under 80, so the box keeps all 200. Beyond the parent the step is
// cut instead: 400 - 100 = 300 wide and 300 - 100 = 200 high.
void DialogTest::resizing_data()
{
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QRect>("expected");
    // The box stands at (100, 100), 200 x 150, minimum 80 x 60, in a 400 x 300 parent.
    QTest::newRow("right edge wider") << QPoint(198, 75) << QPoint(30, 0) << QRect(100, 100, 230, 150);
    QTest::newRow("left edge narrower") << QPoint(1, 75) << QPoint(50, 0) << QRect(150, 100, 150, 150);
    QTest::newRow("top edge") << QPoint(100, 1) << QPoint(0, -40) << QRect(100, 60, 200, 190);
    QTest::newRow("bottom-left corner") << QPoint(1, 148) << QPoint(-20, 10) << QRect(80, 100, 220, 160);
    QTest::newRow("left edge below the minimum") << QPoint(1, 75) << QPoint(150, 0) << QRect(100, 100, 200, 150);
    QTest::newRow("top edge below the minimum") << QPoint(100, 1) << QPoint(0, 100) << QRect(100, 100, 200, 150);
    // The parent's last column and row are the limits.
    QTest::newRow("bottom-right beyond the parent") << QPoint(198, 148) << QPoint(500, 500)
                                                    << QRect(100, 100, 300, 200);
    QTest::newRow("top-left beyond the parent") << QPoint(1, 1) << QPoint(-500, -500) << QRect(0, 0, 300, 250);
    QTest::newRow("middle drags") << QPoint(100, 75) << QPoint(20, 10) << QRect(120, 110, 200, 150);
}

void DialogTest::resizing()
{
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, by);
    QFETCH(QRect, expected);
    QWidget parent;
    parent.resize(400, 300);
    auto* box = new HXMouseResizableAndDraggableBase(&parent);
    box->setGeometry(100, 100, 200, 150);
    box->setMinimumSize(80, 60);
    parent.show();
    QSignalSpy resized(box, &HXMouseResizableAndDraggableBase::resizeChangeEvent);
    const QPoint start = box->mapToGlobal(pressAt);
    kittest::Press(box, start);
    kittest::MoveHeld(box, start + by);
    kittest::Release(box, start + by);
    QCOMPARE(box->geometry(), expected);
    // The middle zone moves the box instead of resizing it, so it must not report a resize. The
    // edge rows report exactly one, even where the step was refused; the rectangle sent is then
    // the unchanged one.
    const bool middle = HXMouseResizableAndDraggableBase::HitZone(pressAt, QSize(200, 150), true) == 22;
    QCOMPARE(resized.count(), middle ? 0 : 1);
    if (!middle)
        QCOMPARE(resized.first().first().toRect(), expected);
    QVERIFY(box->width() >= 80 && box->height() >= 60);
}

void DialogTest::aRefusedStepCountsFurtherMovesFromTheNewPointer()
{
    QWidget parent;
    parent.resize(400, 300);
    auto* box = new HXMouseResizableAndDraggableBase(&parent);
    box->setGeometry(50, 50, 150, 100);
    box->setMinimumSize(100, 50);
    parent.show();
    const QPoint start = box->mapToGlobal(QPoint(1, 50));
    kittest::Press(box, start);
    // The left edge would go from 50 to 130 and leave a width of 70, under the minimum of 100, so
    // nothing changes. The pointer's new place still becomes the reference for the next step.
    kittest::MoveHeld(box, start + QPoint(80, 0));
    QCOMPARE(box->geometry(), QRect(50, 50, 150, 100));
    // 10 px back from where the pointer is now, not from where the edge was left.
    kittest::MoveHeld(box, start + QPoint(70, 0));
    // From +80 to +70 is 10 px to the left, so x goes from 50 to 40 and the width from 150 to 160.
    // Counted from the press, +70 would mean a width of 80 and be refused again.
    QCOMPARE(box->geometry(), QRect(40, 50, 160, 100));
    kittest::Release(box, start + QPoint(70, 0));
}

// The .moc include that follows is needed because the class with Q_OBJECT is declared in this
// source file and not in a header.
HX_QTEST_MAIN(DialogTest)
#include "DialogTest.moc"

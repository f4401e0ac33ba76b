/*
 * Drives two direction wheels with hand-made Qt events and checks the clicks that a spy on each
 * wheel's s_wheelClick signal records. Send() delivers mouse events synchronously, Tick() stands
 * in for one period of the repeat timer, and Directions() turns the recorded signals into a list
 * to compare, so no test waits for real periods to pass. Events for CameraWheelTool go to the
 * wheel itself at arrow coordinates, while those for wheelTool mostly go to its arrow labels. The
 * last tests cover the larger wheel's hover pictures and the placing of its arrows.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraWheelTool.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/wheelTool.h"

#include "hxtest/QtTestMain.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// The middle of each arrow of the 76 px wheel.
QPoint ArrowPoint(btnType type)
{
    // Each point lies 26 px from the centre (38, 38), for example 38 - 12 = 26 for up and 64 - 38
    // = 26 for right. btn_rignt takes the default branch.
    switch (type) {
    case btn_up:
        return {38, 12};
    case btn_left:
        return {12, 38};
    case btn_down:
        return {38, 64};
    default:
        return {64, 38};
    }
}

void Send(QWidget* target, QEvent::Type type, const QPoint& pos)
{
    // In Qt, buttons() describes the state after the event, so a release names the left button but
    // reports none held. sendEvent() skips the window system and returns once the event is
    // handled, so the target need not be shown and the spy can be read at once.
    QMouseEvent event(type, pos, target->mapToGlobal(pos), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// One period of the repeat timer, run at once: the timer's own timeout.
void Tick(CameraWheelTool& wheel)
{
    QTimer* timer = wheel.findChild<QTimer*>("WheelRepeatTimer");
    QVERIFY(timer);
    // A stopped timer is not fired, just as a real one would not be, so a Tick() after a release
    // adds no click. The signal is invoked by name because timeout() takes a private argument that
    // outside code can't supply.
    if (timer->isActive())
        QMetaObject::invokeMethod(timer, "timeout");
}

// Keeps the order of emission and gives plain ints, so the result compares directly with a
// QList<int>.
QList<int> Directions(const QSignalSpy& spy)
{
    QList<int> directions;
    for (const QList<QVariant>& args : spy)
        directions << args.at(0).value<btnType>();
    return directions;
}

} // namespace

// The two direction wheels: the device pages' repeating one and the camera home's single-click one.
class WheelToolsTest : public QObject {
    Q_OBJECT
private slots:
    void holdingAnArrowRepeatsEveryPeriodUntilReleaseOrLeave_data();
    void holdingAnArrowRepeatsEveryPeriodUntilReleaseOrLeave();
    void aPressOutsideTheArrowsIsNoClick();
    void aDoubleClickClicksOnceForItsFirstPress();
    void theLargeWheelClicksOncePerPressAndHasNoTimer();
    void hoveringAnArrowShowsItsStrokeUntilLeft();
    void theLargeWheelPlacesItsArrowsOnShowAndOnMove();
};

void WheelToolsTest::holdingAnArrowRepeatsEveryPeriodUntilReleaseOrLeave_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("endByLeave");
    // Each direction appears once, and each way of ending the hold is tried with two of them.
    QTest::newRow("left, released") << int(btn_left) << false;
    QTest::newRow("up, left the wheel") << int(btn_up) << true;
    QTest::newRow("right, released") << int(btn_rignt) << false;
    QTest::newRow("down, left the wheel") << int(btn_down) << true;
}

void WheelToolsTest::holdingAnArrowRepeatsEveryPeriodUntilReleaseOrLeave()
{
    QFETCH(int, direction);
    QFETCH(bool, endByLeave);
    CameraWheelTool wheel;
    QSignalSpy clicks(&wheel, &CameraWheelTool::s_wheelClick);
    QTimer* timer = wheel.findChild<QTimer*>("WheelRepeatTimer");
    QVERIFY(timer);
    // Tick() pays no attention to real time, so the period itself has to be checked here.
    QCOMPARE(timer->interval(), 300);
    QVERIFY(!timer->isSingleShot());

    const QPoint at = ArrowPoint(btnType(direction));
    Send(&wheel, QEvent::MouseButtonPress, at);
    // At 0 ms, then at 300, 600 and 900 ms.
    QCOMPARE(Directions(clicks), QList<int>{direction});
    QVERIFY(timer->isActive());
    for (int i = 0; i < 3; ++i)
        Tick(wheel);
    // One click comes from the press and three from the ticks, which makes four.
    QCOMPARE(Directions(clicks), (QList<int>{direction, direction, direction, direction}));

    if (endByLeave) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&wheel, &leave);
    } else {
        Send(&wheel, QEvent::MouseButtonRelease, at);
    }
    QVERIFY(!timer->isActive());
    // The timer has stopped, so this tick must leave the count at 4.
    Tick(wheel);
    QCOMPARE(clicks.count(), 4);
}

void WheelToolsTest::aPressOutsideTheArrowsIsNoClick()
{
    CameraWheelTool wheel;
    QSignalSpy clicks(&wheel, &CameraWheelTool::s_wheelClick);
    // The hub and a corner outside the disc.
    for (const QPoint& at : {QPoint(38, 38), QPoint(2, 2)}) {
        // The wheel is 76 px wide, so its radius is 38, and (2, 2) lies about 51 px from the
        // centre. The tick between press and release would also expose a repeat timer that had
        // been started without a first click.
        Send(&wheel, QEvent::MouseButtonPress, at);
        Tick(wheel);
        Send(&wheel, QEvent::MouseButtonRelease, at);
    }
    QCOMPARE(clicks.count(), 0);
}

void WheelToolsTest::aDoubleClickClicksOnceForItsFirstPress()
{
    CameraWheelTool wheel;
    QSignalSpy clicks(&wheel, &CameraWheelTool::s_wheelClick);
    const QPoint at = ArrowPoint(btn_left);
    // What the window system delivers for a double click: press, release, double click, release.
    Send(&wheel, QEvent::MouseButtonPress, at);
    Send(&wheel, QEvent::MouseButtonRelease, at);
    // Qt sends the second press of a double click as this separate event type. The single entry
    // expected below means that it adds no click.
    Send(&wheel, QEvent::MouseButtonDblClick, at);
    Send(&wheel, QEvent::MouseButtonRelease, at);
    QCOMPARE(Directions(clicks), QList<int>{btn_left});
    QVERIFY(!wheel.findChild<QTimer*>("WheelRepeatTimer")->isActive());
}

void WheelToolsTest::theLargeWheelClicksOncePerPressAndHasNoTimer()
{
    wheelTool wheel;
    QCOMPARE(wheel.size(), QSize(140, 140));
    QVERIFY(wheel.findChildren<QTimer*>().isEmpty());
    QSignalSpy clicks(&wheel, &wheelTool::s_wheelClick);
    // The clicks are expected in this same order, so both the direction and the count of one per
    // press are checked.
    for (btnType type : {btn_up, btn_left, btn_down, btn_rignt}) {
        QLabel* arrow = wheel.arrowLabel(type);
        QCOMPARE(arrow->size(), QSize(25, 25));
        // (12, 12) is the middle of the 25 px label, in the label's own coordinates.
        Send(arrow, QEvent::MouseButtonPress, QPoint(12, 12));
        Send(arrow, QEvent::MouseButtonRelease, QPoint(12, 12));
    }
    QCOMPARE(Directions(clicks), (QList<int>{btn_up, btn_left, btn_down, btn_rignt}));
    // A press on the disc between the arrows is none.
    Send(&wheel, QEvent::MouseButtonPress, QPoint(70, 70));
    QCOMPARE(clicks.count(), 4);
}

void WheelToolsTest::hoveringAnArrowShowsItsStrokeUntilLeft()
{
    wheelTool wheel;
    // isVisible() is true only when the parents are shown as well, so the stroke checks need the
    // wheel on screen.
    wheel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wheel));
    // Kept from before the hover, to show that the picture changes on enter and returns to the
    // same one on leave.
    const QImage idle = wheel.arrowLabel(btn_down)->pixmap(Qt::ReturnByValue).toImage();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(wheel.arrowLabel(btn_down), &enter);
    QVERIFY(wheel.strokeLabel(btn_down)->isVisible());
    // The stroke is centred on the 140 px wheel, as (140 - 72) / 2 = 34, and ends at its bottom
    // edge, as 128 + 12 = 140.
    QCOMPARE(wheel.strokeLabel(btn_down)->geometry(), QRect(34, 128, 72, 12));
    for (btnType other : {btn_up, btn_left, btn_rignt})
        QVERIFY(!wheel.strokeLabel(other)->isVisible());
    QVERIFY(wheel.arrowLabel(btn_down)->pixmap(Qt::ReturnByValue).toImage() != idle);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(wheel.arrowLabel(btn_down), &leave);
    QVERIFY(!wheel.strokeLabel(btn_down)->isVisible());
    QCOMPARE(wheel.arrowLabel(btn_down)->pixmap(Qt::ReturnByValue).toImage(), idle);
    QVERIFY(!wheel.isHovered());
}

void WheelToolsTest::theLargeWheelPlacesItsArrowsOnShowAndOnMove()
{
    QWidget host;
    host.resize(400, 300);
    // The host is the parent and deletes the wheel when it goes out of scope.
    auto* wheel = new wheelTool(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // These lists are indexed by btnType, so their order must be up, left, down, right. Each
    // position in onMove is the one in onShow less 5 px on both axes, for example (58, 23) and
    // (53, 18). The strokes stay put in both cases.
    const QList<QPoint> onShow = {{58, 23}, {23, 58}, {58, 93}, {93, 58}};
    const QList<QPoint> onMove = {{53, 18}, {18, 53}, {53, 88}, {88, 53}};
    const QList<QRect> strokes = {{34, 0, 72, 12}, {0, 34, 12, 72}, {34, 128, 72, 12}, {128, 34, 12, 72}};
    // A failed QCOMPARE returns from the lambda only, so the test function itself carries on to
    // its next step.
    auto check = [&](const QList<QPoint>& arrows) {
        for (btnType type : {btn_up, btn_left, btn_down, btn_rignt}) {
            QCOMPARE(wheel->arrowLabel(type)->pos(), arrows[type]);
            QCOMPARE(wheel->strokeLabel(type)->geometry(), strokes[type]);
        }
    };
    check(onShow);
    wheel->move(30, 40);
    // Delivers whatever the move has posted before the positions are read.
    QCoreApplication::sendPostedEvents();
    check(onMove);
    // Hiding and showing brings a new show event. The arrows go back to the onShow places although
    // the wheel itself stays at (30, 40).
    wheel->hide();
    wheel->show();
    check(onShow);
}

HX_QTEST_MAIN(WheelToolsTest)
#include "WheelToolsTest.moc"

// The panel tip and the loading toast: the hide delay restarted and stopped, the picture centred
// on the covered rectangle, the showing flag read from a pool thread.

#include "Controls/HXPanelTip.h"
#include "Controls/loadingCtrlTips.h"

#include "hxtest/QtTestMain.h"

#include <QLabel>
#include <QMovie>
#include <QTimer>
#include <QtConcurrentRun>
#include <QtTest>

namespace {

// result() blocks until the lambda has run, so capturing tips by reference holds for the whole
// call. The caller handles no events meanwhile, so isShowing() has to answer without help from
// this thread's event loop.
bool IsShowingOnAPoolThread(const loadingCtrlTips& tips)
{
    return QtConcurrent::run([&tips] { return tips.isShowing(); }).result();
}

// Finds the picture by its movie, not by an object name; null when no label carries one.
QLabel* MoviePicture(loadingCtrlTips& tips)
{
    for (QLabel* label : tips.findChildren<QLabel*>())
        if (label->movie())
            return label;
    return nullptr;
}

} // namespace

class PanelTipTest : public QObject {
    Q_OBJECT
private slots:
    // HXPanelTip.
    void aSecondShowTipRestartsTheDelay();
    void theTipHidesOnceTheDelayEnds();
    void closingStopsTheDelay();
    void setContentShowsTheIconAtItsOwnSize();

    // loadingCtrlTips.
    void showTipsCentresThePicture_data();
    void showTipsCentresThePicture();
    void isShowingFollowsShowAndHideOnAnyThread();
    void quittingEndsTheWaitWithoutHiding();
};

void PanelTipTest::aSecondShowTipRestartsTheDelay()
{
    HXPanelTip tip;
    QTimer* timer = tip.hideTimer();
    tip.showTip();
    QVERIFY(tip.isVisible());
    // No setHideDelayMs call was made, so this is the default delay.
    QCOMPARE(timer->interval(), 2000);
    // Lets the countdown drop clearly below 2000, to about 1950. A timer that kept counting could
    // then only show that much or less after the second showTip, while a restarted one shows more.
    QTest::qWait(50);
    const int remainingBefore = timer->remainingTime();
    QVERIFY(remainingBefore < 2000);
    tip.showTip();
    QVERIFY(timer->isActive());
    // The 2000 ms count again from the second call.
    QVERIFY(timer->remainingTime() > remainingBefore);
    QVERIFY(tip.isVisible());
}

void PanelTipTest::theTipHidesOnceTheDelayEnds()
{
    HXPanelTip tip;
    // A short delay keeps the test quick. The timer fires from the event loop, which QTRY_VERIFY
    // below keeps turning.
    tip.setHideDelayMs(10);
    tip.setContent("Thanks for your review!", ":/icon/review@3x.png");
    tip.showTip();
    QVERIFY(tip.isVisible());
    QTRY_VERIFY(!tip.isVisible());
    QVERIFY(!tip.hideTimer()->isActive());
}

void PanelTipTest::closingStopsTheDelay()
{
    HXPanelTip tip;
    tip.showTip();
    // Without this check, the inactive timer at the end could also mean that it never started.
    QVERIFY(tip.hideTimer()->isActive());
    tip.close();
    QVERIFY(!tip.isVisible());
    QVERIFY(!tip.hideTimer()->isActive());
}

void PanelTipTest::setContentShowsTheIconAtItsOwnSize()
{
    HXPanelTip tip;
    auto* icon = tip.findChild<QLabel*>("labelPix");
    QVERIFY(!icon->pixmap(Qt::ReturnByValue).isNull());
    tip.setContent("Saved.", ":/icon/review@3x.png");
    const QPixmap shown = icon->pixmap(Qt::ReturnByValue);
    QVERIFY(!shown.isNull());
    // The pixmap is drawn unstretched, so its size in device pixels is divided by its pixel ratio
    // before it is held against the 99 px label: 297 pixels at ratio 3 would just fit.
    QVERIFY(!icon->hasScaledContents());
    QCOMPARE(icon->size(), QSize(99, 99));
    // Made at three times its display size, it fits the label.
    QVERIFY(shown.width() / shown.devicePixelRatio() <= 99);
    QVERIFY(shown.height() / shown.devicePixelRatio() <= 99);
    QCOMPARE(tip.findChild<QLabel*>("labelText")->text(), QString("Saved."));
    QCOMPARE(tip.size(), QSize(210, 210));
}

void PanelTipTest::showTipsCentresThePicture_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("picture");
    // The picture's place counts from the corner of the tips: (200 - 60) / 2 = 70 and (100 - 60) /
    // 2 = 20.
    QTest::newRow("200 x 100") << QRect(0, 0, 200, 100) << QRect(70, 20, 60, 60);
    // The area's own offset stays out of the sum: (300 - 60) / 2 = 120 both ways, whatever 30 and
    // 40 are.
    QTest::newRow("offset") << QRect(30, 40, 300, 300) << QRect(120, 120, 60, 60);
    // A smaller area gives a negative start, (50 - 60) / 2 = -5 and (40 - 60) / 2 = -10, so the
    // picture overhangs evenly on both sides.
    QTest::newRow("narrower than the picture") << QRect(0, 0, 50, 40) << QRect(-5, -10, 60, 60);
}

void PanelTipTest::showTipsCentresThePicture()
{
    QFETCH(QRect, area);
    QFETCH(QRect, picture);
    QWidget window;
    window.resize(400, 400);
    // A child widget counts as visible only while its window is shown, and the isVisible() checks
    // below rely on that.
    window.show();
    loadingCtrlTips tips(&window);
    QVERIFY(!tips.isVisible());
    // Nothing decoded before the tips first show.
    QCOMPARE(MoviePicture(tips)->movie()->state(), QMovie::NotRunning);
    QVERIFY(MoviePicture(tips)->movie()->currentPixmap().isNull());
    tips.showTips(area.x(), area.y(), area.width(), area.height());
    QVERIFY(tips.isVisible());
    QCOMPARE(tips.geometry(), area);
    QLabel* label = MoviePicture(tips);
    QVERIFY(label);
    QCOMPARE(label->geometry(), picture);
    QVERIFY(label->movie()->isValid());
    QCOMPARE(label->movie()->state(), QMovie::Running);
    // Hidden, by itself or with its window, the picture waits.
    tips.hideTips();
    QCOMPARE(label->movie()->state(), QMovie::Paused);
    tips.showTips(area.x(), area.y(), area.width(), area.height());
    QCOMPARE(label->movie()->state(), QMovie::Running);
    // hideTips is not called here: the movie has to pause because the window took the tips off the
    // screen with it.
    window.hide();
    QCOMPARE(label->movie()->state(), QMovie::Paused);
}

void PanelTipTest::isShowingFollowsShowAndHideOnAnyThread()
{
    // The window is never shown, so the true answer below comes from the showTips call and not
    // from anything being on screen.
    QWidget window;
    loadingCtrlTips tips(&window);
    QVERIFY(!IsShowingOnAPoolThread(tips));
    tips.showTips(0, 0, 200, 100);
    QVERIFY(IsShowingOnAPoolThread(tips));
    tips.hideTips();
    QVERIFY(!tips.isVisible());
    QVERIFY(!IsShowingOnAPoolThread(tips));
}

void PanelTipTest::quittingEndsTheWaitWithoutHiding()
{
    QWidget window;
    window.show();
    loadingCtrlTips tips(&window);
    tips.showTips(0, 0, 200, 100);
    QVERIFY(tips.isShowing());
    // Sends out the signal through the meta-object without ending the application. The call is
    // direct, so it has gone out before the next line reads the flag.
    QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    QVERIFY(!IsShowingOnAPoolThread(tips));
    // Here the flag and the visibility part: isShowing() is already false while the widget stays
    // up.
    QVERIFY(tips.isVisible());
}

// The moc output is included after this because the Q_OBJECT class is declared in a .cpp file.
HX_QTEST_MAIN(PanelTipTest)
#include "PanelTipTest.moc"
